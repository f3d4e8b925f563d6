#pragma once

#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

// A rest chair; visitors leave towels on it.
class Chair : public platform::Behaviour {
public:
    // The towels left on the chair and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> towels;

    // A carrier took one of the chair's towels.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);
};

}  // namespace TALMERIX

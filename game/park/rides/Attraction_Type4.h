#pragma once

#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Attraction {

// A seated batch ride; riders leave towels on their seats.
class Attraction_Type4 : public platform::Behaviour {
public:
    // The towels left on the ride and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> Trashes;

    // A carrier took one of the ride's towels.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);
};

}  // namespace TALMERIX::Attraction

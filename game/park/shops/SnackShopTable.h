#pragma once

#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

// A snack-shop table; diners leave food wrappers on it.
class SnackShopTable : public platform::Behaviour {
public:
    // The wrappers left on the table and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> _foodsTrashs;

    // A carrier took one of the table's wrappers.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);
};

}  // namespace TALMERIX

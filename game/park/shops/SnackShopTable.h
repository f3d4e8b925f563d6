#pragma once

#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

class VisitorUnit;

namespace TALMERIX {

// A snack-shop table; diners leave food wrappers on it.
class SnackShopTable : public platform::Behaviour {
public:
    // The wrappers left on the table and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> _foodsTrashs;
    // The foods standing on the table, in the order they landed.
    std::vector<platform::Ref<platform::Transform>> _foods;
    // The visitors given a seat, by seat index.
    std::vector<platform::Ref<VisitorUnit>> _visitors;

    // Whether the food of seat `index` stands on the table; when it does, its visitor stops waiting for it.
    bool IsHaveFood(int index);

    // A carrier took one of the table's wrappers.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);
};

}  // namespace TALMERIX

#pragma once

#include <string_view>
#include <vector>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

class TrashBox;

// The stage's trash boxes, in the order of the number in each box's name, for workers to choose from.
class TrashManager : public Singleton<TrashManager> {
public:
    // The boxes; sorted once the manager starts.
    std::vector<platform::Ref<TrashBox>> trashBoxes;

    // Every box has registered by now: sorts them.
    void Start() override;
    // The first run of digits in `name` as a number; 0 without one.
    static int NumberIn(std::string_view name);
};

}  // namespace TALMERIX

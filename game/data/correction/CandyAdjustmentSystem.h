#pragma once

namespace TALMERIX::Data::Correction {

// The candy a player would have earned: the level rewards of every level reached on every stage.
class CandyAdjustmentSystem {
public:
    // Adds the candy rewards of levels 2 up to each stage's star level (capped at its last level) to the
    // hub player's candy, through the candy setter.
    static void Sync();
};

}  // namespace TALMERIX::Data::Correction

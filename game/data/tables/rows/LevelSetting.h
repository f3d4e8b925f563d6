#pragma once

#include <string>

namespace TALMERIX::DB {

// One star level of a stage.
struct LevelSetting {
    // The key of the row that defines the level.
    std::string Triggerkey;
    // The stage total of star points at which the level is complete.
    int MaxStarPoint = 0;
    // Money paid on reaching the level.
    int RewardMoney = 0;
    // Candy paid on reaching the level.
    int RewardCandy = 0;
};

}  // namespace TALMERIX::DB

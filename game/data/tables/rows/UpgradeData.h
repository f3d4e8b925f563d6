#pragma once

namespace TALMERIX::DB {

// One level of a candy-paid player upgrade.
struct UpgradeData {
    // The effect in percent at this level.
    float Value = 0;
    // The candy that reaching this level costs.
    int Candy = 0;
};

}  // namespace TALMERIX::DB

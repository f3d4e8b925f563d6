#pragma once

#include <vector>

namespace TALMERIX::DB {

// Income and upkeep of one facility of a stage, per level.
struct FacilityInfo {
    // The highest level.
    int maxLevel = 0;
    // Income per service at each level from 0.
    std::vector<int> income;
    // Income of the premium variant at each level from 0 (level 0 is always 0).
    std::vector<int> pr_Income;
    // Uses between breakdown checks at each level.
    std::vector<int> maintenaceCycle;
    // Breakdown chance in percent at each level.
    std::vector<int> failureProbability;
    // How many goods the facility holds.
    int maxRentalObj = 0;
};

}  // namespace TALMERIX::DB

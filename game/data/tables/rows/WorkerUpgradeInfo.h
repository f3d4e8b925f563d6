#pragma once

#include <string>
#include <vector>

namespace TALMERIX::DB {

// Hiring and upgrade values of one worker kind.
struct WorkerUpgradeInfo {
    // How many workers of the kind a stage may hire.
    int MaxWorkerCount = 0;
    // The highest power and speed level.
    int upgradeLevelMax = 0;
    // How the hire is paid.
    std::string costType;
    // Hire price in stage money.
    float hireCostMoney = 0;
    // Hire price in pass tickets.
    float hireCostPassTicket = 0;
    // Power per level, from level 0.
    std::vector<int> powerValue;
    // Speed per level in hundredths, from level 0.
    std::vector<int> speedValue;
    // Price of each power level up.
    std::vector<int> powerCost;
    // Price of each speed level up.
    std::vector<int> speedCost;
};

}  // namespace TALMERIX::DB

#include "game/park/maintenance/MaintenanceTimeCalculator.h"

#include <algorithm>

#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"

namespace TALMERIX::Maintenance {

namespace {
// A worker of power 1 takes four times the repair time; each power more takes one time less.
constexpr float kWorkerSlowest = 4.0f;
// A power of 5 or more would divide by zero or turn the rate around; the divisor never drops below 1.
constexpr float kLeastDivisor = 1.0f;
}  // namespace

float MaintenanceTimeCalculator::Calculate(int maxVisitorCount) {
    return static_cast<float>(std::max(maxVisitorCount - 1, 0)) * KeyStore::PER_PERSON_INCREMENT +
           KeyStore::BASE_REPAIR_TIME;
}

float MaintenanceTimeCalculator::IncrementByPlayer(float repairTime) {
    return IncrementByPlayer(repairTime, GameInfo::GetUpgradeValue(Enums::Upgrade::MaintenanceSpeed));
}

float MaintenanceTimeCalculator::IncrementByPlayer(float repairTime, float speedPercent) {
    if (repairTime <= 0.0f) {
        return 0.0f;
    }
    return 1.0f / repairTime * (1.0f + speedPercent / 100.0f);
}

float MaintenanceTimeCalculator::IncrementByWorker(float repairTime, float power) {
    if (repairTime <= 0.0f) {
        return 0.0f;
    }
    return 1.0f / repairTime / std::max(kWorkerSlowest - (power - 1.0f), kLeastDivisor);
}

}  // namespace TALMERIX::Maintenance

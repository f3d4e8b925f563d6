/*
 * Rolls whether a ride escapes a breakdown; the overload with given values holds the rule and
 * needs no random source.
 */
#include "game/park/maintenance/FailureChanceEvaluator.h"

#include "game/data/tables/GameInfo.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Maintenance {

namespace {
// The draws run from 0 to this value, both included: 101 outcomes.
constexpr int kHighestDraw = 100;
}  // namespace

bool FailureChanceEvaluator::IsFailureAvoided(int failureProbability) {
    const int draw = platform::Random::Shared().Range(0, kHighestDraw + 1);
    return IsFailureAvoided(failureProbability, draw, GameInfo::GetUpgradeValue(Enums::Upgrade::Lucky));
}

bool FailureChanceEvaluator::IsFailureAvoided(int failureProbability, int draw, float lucky) {
    // With probability 30 and luck 5, draws from 25 to 100 avoid the failure, 76 of 101 outcomes.
    return lucky + static_cast<float>(draw) >= static_cast<float>(failureProbability);
}

}  // namespace TALMERIX::Maintenance

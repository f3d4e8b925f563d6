/*
 * Redraws `_rvStateNum` on each call, so the name and the model number match only when taken from
 * the same call.
 */
#include "game/interface/rewards/timers/MoneyObjectRVTimer.h"

#include "game/interface/rewards/pickups/PickupLooks.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/records/Enum.h"

std::string MoneyObjectRVTimer::GetRVItemName() {
    // The upper bound is exclusive, giving 0 or 1.
    _rvStateNum = platform::Random::Shared().Range(0, 2);
    return platform::Enum<MoneyState>::Name(static_cast<MoneyState>(_rvStateNum));
}

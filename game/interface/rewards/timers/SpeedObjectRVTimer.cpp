/*
 * Draws one ride per call and stores its number, so the row's name and the model always describe
 * the same ride.
 */
#include "game/interface/rewards/timers/SpeedObjectRVTimer.h"

#include "game/interface/rewards/RideState.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/records/Enum.h"

std::string SpeedObjectRVTimer::GetRVItemName() {
    // The upper bound is exclusive, hence the + 1 that keeps Broom in the draw.
    _rvStateNum = platform::Random::Shared().Range(static_cast<int>(RideState::KickScooter),
                                                   static_cast<int>(RideState::Broom) + 1);
    return platform::Enum<RideState>::Name(static_cast<RideState>(_rvStateNum));
}

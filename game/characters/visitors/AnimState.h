#pragma once

#include <cstdint>

namespace TALMERIX::Animation::Customer {

// The visitor's animation states; the animator float "AnimState" holds the value.
enum class AnimState : std::int32_t {
    isIdle = 0,
    isWalking = 1,
    isSitting = 2,
    isSliding = 3,
    isSitStandardStay = 4,
    isSitRideHandsUp = 5,
    isSitRideTalk = 6,
    isSwingStick = 7,
    isJump = 8,
    isScare = 9,
};

}  // namespace TALMERIX::Animation::Customer

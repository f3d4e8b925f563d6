#pragma once

#include <cstdint>

namespace TALMERIX::Component::Players {

// The avatar's pose, the animator float "AnimState".
enum class AnimState : std::int32_t {
    isIdle = 0,
    isWalking = 1,
    isDancing = 2,
    isClapping = 3,
    isAttractSitting = 4,
    isAttractRiding = 5,
    isTakePhoto = 6,
    isGivePhoto = 7,
};

// Whether the avatar carries something, the animator float "CarriageState".
enum class CarriageState : std::int32_t {
    Normal = 0,
    WithCarriage = 1,
};

}  // namespace TALMERIX::Component::Players

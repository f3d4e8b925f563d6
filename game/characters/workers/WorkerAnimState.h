#pragma once

#include <cstdint>

namespace TALMERIX::Component::Worker {

// The pose of workers, facility staff and the mascot, the animator float "AnimState".
enum class AnimState : std::int32_t {
    isIdle = 0,
    isWalking = 1,
    isSleeping = 2,
    isTyping = 3,
    isGuide = 4,
    isMaintenance = 5,
    isDance = 6,
};

}  // namespace TALMERIX::Component::Worker

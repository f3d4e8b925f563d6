#pragma once

#include <algorithm>
#include <functional>

#include "game/characters/avatar/Player.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Engine.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace testing_support {

// Where the player puts a finger down for the joystick, and how far they drag at most.
constexpr platform::Vector2 kStick{540.0f, 360.0f};
constexpr float kStickReach = 120.0f;

// The player steers the stick toward `target` as they watch the avatar, and lets go on arrival; false
// when `maxFrames` were not enough. `watch` sees every frame of the walk.
inline bool WalkTo(
    platform::Engine& engine, platform::Vector3 target, const std::function<void()>& watch = [] {},
    int maxFrames = 60 * 8) {
    using TALMERIX::Component::Players::Player;
    platform::Input::PointerDown(kStick);
    engine.RunFrames(2);
    const bool arrived = engine.RunUntil(maxFrames, [&target, &watch] {
        watch();
        platform::Vector3 way = target - Player::Instance().transform().position();
        way.y = 0.0f;
        if (way.magnitude() < 0.15f) {
            return true;
        }
        const platform::Vector3 dir = way.normalized();
        const float reach = std::min(kStickReach, 40.0f + 200.0f * way.magnitude());
        platform::Input::PointerMove({kStick.x + dir.x * reach, kStick.y + dir.z * reach});
        return false;
    });
    platform::Input::PointerUp(kStick);
    engine.RunFrames(3);
    return arrived;
}

}  // namespace testing_support

#pragma once

#include "game/characters/avatar/Player.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Engine.h"

namespace testing_support {

// The player's thumb on the HUD stick: pressed at its centre, pushed toward where the avatar should go
// (as seen from the camera, which looks along +z) and lifted once the avatar is within `near` of
// `target`; false when `seconds` of walking did not get it there.
inline bool StickWalk(platform::Engine& engine, platform::Vector3 target, float seconds = 20.0f,
                      float near = 0.2f) {
    using TALMERIX::Component::Players::Player;
    constexpr platform::Vector2 kCentre{540.0f, 360.0f};
    constexpr float kPush = 100.0f;
    platform::Input::PointerDown(kCentre);
    engine.RunFrames(2);
    const bool there = engine.RunUntil(static_cast<int>(seconds * 60.0f), [&] {
        const platform::Vector3 at = Player::Instance().transform().position();
        const platform::Vector2 flat{target.x - at.x, target.z - at.z};
        const float left = flat.magnitude();
        if (left < near) {
            return true;
        }
        // Slow down on the last stretch so as not to overshoot.
        const float push = left < 0.5f ? kPush * 0.4f : kPush;
        platform::Input::PointerMove({kCentre.x + flat.x / left * push, kCentre.y + flat.y / left * push});
        return false;
    });
    platform::Input::PointerUp(kCentre);
    engine.RunFrames(2);
    return there;
}

}  // namespace testing_support

#pragma once

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/loading/SceneChanger.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/SceneManager.h"

namespace testing_support {

// Runs a booted game until Stage1 is playable: the scene active, the avatar free to move and its stick
// taking drags; false when 30 s of frames were not enough.
inline bool BootIntoStage1(platform::Engine& engine) {
    using TALMERIX::Component::Players::Player;
    constexpr int kBootFrames = 60 * 30;
    return engine.RunUntil(kBootFrames, [] {
        return platform::SceneManager::GetActiveScene().name() == "Stage1" && SceneChanger::IsReadyMove &&
               UIJoystick::Instance().isjoyStickMove && !Player::isProcessing;
    });
}

}  // namespace testing_support

#pragma once

#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "tests/support/EngineFixture.h"

namespace platform {

// A fresh engine per test (so a fresh tween manager), the time scale back to 1 afterwards, and objects to
// tween. Frames are the engine's 1/60 s frames.
class TweenFixture : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        Time::set_timeScale(1.0f);
        EngineFixture::TearDown();
    }

    // A transform at the origin.
    static Transform& NewTransform(const std::string& name = "mover") {
        return GameObject::Create(name)->transform();
    }
    // Runs `count` frames.
    void Frames(int count) { engine().RunFrames(count); }
};

}  // namespace platform

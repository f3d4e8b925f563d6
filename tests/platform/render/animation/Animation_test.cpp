/*
 * Checks the Animation component, which plays named clips from a clip file on its own object. The
 * set-up loads a scene with one icon whose default clip is Pulse, so each test begins with that
 * clip playing. The tests then advance the engine by frames and compare the transform, the playing
 * state and the events heard.
 */
#include "platform/render/animation/Animation.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/RenderTypes.h"
#include "tests/platform/render/animation/AnimatorTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Animation;
using platform::GameObject;
using platform::LogType;
using platform::Vector3;
using platform::testing::LogRecorder;
using testing_support::ClipListener;

// Pulse runs once and has its event exactly at its end; Spin loops and turns a full circle each
// second.
constexpr const char* kIcon = R"({"clips": [
  {"name": "Pulse", "length": 0.5,
   "events": [{"time": 0.5, "function": "Ping"}],
   "curves": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]},
  {"name": "Spin", "length": 1, "loop": true,
   "curves": [{"property": "localEulerAngles", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 360, 0]}]}]}
]})";

class AnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClipListener::Register();
        WriteAsset("Animation/Icon.json", kIcon);
        WriteAsset("Scenes/Hud.json", R"({"objects": [{"name": "Icon", "components": [
            {"type": "Tests.ClipListener"},
            {"type": "platform.Animation", "fields": {"clips": "Icon", "clip": "Pulse"}}]}]})");
        // Both the listener and the render types must be registered before the scene that names
        // them is loaded.
        platform::RenderTypes::Register();
        ASSERT_TRUE(engine().scenes().LoadNow("Hud"));
        icon_ = GameObject::Find("Icon");
        animation_ = icon_->GetComponent<Animation>();
        listener_ = icon_->GetComponent<ClipListener>();
    }

    // Borrowed from the loaded scene, which owns the objects.
    GameObject* icon_ = nullptr;
    Animation* animation_ = nullptr;
    ClipListener* listener_ = nullptr;
};

TEST_F(AnimationTest, TheDefaultClipPlaysByItselfToItsEndAndStops) {
    EXPECT_TRUE(animation_->IsPlaying("Pulse"));
    engine().RunFrames(15);
    // Halfway through Pulse: 15 frames of 1/60 make 0.25 of its 0.5 seconds, so the scale is 1.5.
    EXPECT_EQ(icon_->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Frame 31 lies past the end. The last key is held and the event at 0.5 has fired once.
    engine().RunFrames(16);
    EXPECT_FALSE(animation_->isPlaying());
    EXPECT_EQ(icon_->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(listener_->calls.size(), 1u);
}

TEST_F(AnimationTest, PlayReplacesTheClipAndStopHoldsThePose) {
    ASSERT_TRUE(animation_->Play("Spin"));
    EXPECT_FALSE(animation_->IsPlaying("Pulse"));
    // 75 frames are 1.25 seconds. Spin wraps round to 0.25, a quarter turn, hence the 90 degrees
    // below.
    engine().RunFrames(75);
    EXPECT_TRUE(animation_->IsPlaying("Spin"));
    animation_->Stop();
    const auto turned = icon_->transform().localEulerAngles();
    engine().RunFrames(5);
    EXPECT_NEAR(turned.y, 90.0f, 0.01f);
    EXPECT_EQ(icon_->transform().localEulerAngles(), turned);
}

TEST_F(AnimationTest, AnUnknownClipIsReportedAndNothingChanges) {
    LogRecorder log;
    EXPECT_FALSE(animation_->Play("Wobble"));
    EXPECT_TRUE(animation_->IsPlaying("Pulse"));
    EXPECT_EQ(log.count(LogType::Error), 1);
}

}  // namespace

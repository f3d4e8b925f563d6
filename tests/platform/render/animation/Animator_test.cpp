/*
 * Runs an Animator inside the engine loop and checks the state it is in, the clip events it sends,
 * the positions its curves write and the messages it logs. SetUp builds a fresh ride with the JSON
 * controller for each test, which then steers it through parameters or Play. A parameter change is
 * followed by at least one frame before the state is read, while Play and Rebind show their result
 * at once. The expected numbers rest on frames of 1/60 s: 30 frames are half a second of clip time
 * at speed 1.
 */
#include "platform/render/animation/Animator.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/animation/AnimationClip.h"
#include "tests/platform/render/animation/AnimatorTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Animator;
using platform::GameObject;
using platform::LogType;
using platform::Vector3;
using platform::testing::LogRecorder;
using testing_support::ClipListener;

// A ride: "Idle" loops until "State" rises above 1.5, then "Attract" plays once and goes back; the trigger
// "Birth" plays "Birth" from any state; "Attract" calls the listener half way and moves the seat.
constexpr const char* kRide = R"({
  "parameters": [{"name": "State", "type": "Float"}, {"name": "Speed", "type": "Float", "default": 1},
                 {"name": "Birth", "type": "Trigger"}, {"name": "Level", "type": "Int"}],
  "clips": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Attract", "length": 1,
     "events": [{"time": 0.5, "function": "Ping"}, {"time": 0.75, "function": "Count", "argument": 3}],
     "curves": [{"path": "Lift/Seat", "property": "localPosition",
                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]}]},
    {"name": "Birth", "length": 0.5}
  ],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle", "speedParameter": "Speed"}, {"name": "Attract", "clip": "Attract"},
               {"name": "Birth", "clip": "Birth"}],
    "transitions": [
      {"from": "Idle", "to": "Attract", "conditions": [{"parameter": "State", "mode": "Greater", "threshold": 1.5}]},
      {"from": "Attract", "to": "Idle", "hasExitTime": true, "exitTime": 1,
       "conditions": [{"parameter": "State", "mode": "Less", "threshold": 1.5}]},
      {"from": "Birth", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"from": "Any", "to": "Birth", "conditions": [{"parameter": "Birth", "mode": "If"}]}]}]
})";

// Holds a three-level hierarchy, Ride > Lift > Seat, because the curve in the controller addresses
// its target by the path "Lift/Seat", counted from the object that carries the animator.
class AnimatorTest : public testing_support::EngineFixture {
protected:
    // The asset is written before set_controller names it, and the seat gets its own position
    // before the animator exists. That position, (1, 2, 3), differs from both curve keys, so a
    // test can tell a restored seat from an animated one. The listener sits on the animator's own
    // object, where clip events find it.
    void SetUp() override {
        EngineFixture::SetUp();
        ClipListener::Register();
        WriteAsset("Animation/Ride.json", kRide);
        ride_ = GameObject::Create("Ride");
        GameObject* lift = GameObject::Create("Lift");
        lift->transform().SetParent(&ride_->transform());
        seat_ = GameObject::Create("Seat");
        seat_->transform().SetParent(&lift->transform());
        seat_->transform().set_localPosition({1.0f, 2.0f, 3.0f});
        listener_ = ride_->AddComponent<ClipListener>();
        animator_ = ride_->AddComponent<Animator>();
        animator_->set_controller("Ride");
    }

    // Looks at layer 0, the controller's one layer. The name may be the bare state name or carry
    // the layer in front, as in "Base.Attract".
    bool InState(const char* name) { return animator_->GetCurrentAnimatorStateInfo(0).IsName(name); }

    GameObject* ride_ = nullptr;
    GameObject* seat_ = nullptr;
    ClipListener* listener_ = nullptr;
    Animator* animator_ = nullptr;
};

// 0xCBF43926 is the published check value of CRC-32 for the digits 1 to 9. It has the top bit set,
// so as an int the hash is negative. The second half shows that a hash and a name reach the same
// parameter.
TEST_F(AnimatorTest, StringToHashIsTheCrc32OfTheName) {
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    animator_->SetFloat(Animator::StringToHash("State"), 0.25f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("State"), 0.25f);
}

// At 60 frames a second, Ping at 0.5 s is due in frame 30 and Count at 0.75 s in frame 45. The
// first run stops one frame short of Ping; the second ends at frame 59, before the clip's end, so
// no other state gets involved.
TEST_F(AnimatorTest, AClipEventCallsTheNamedMethodInTheFrameItsTimeIsReached) {
    const int start = platform::Time::frameCount();
    animator_->Play("Attract", 0, 0.0f);
    engine().RunFrames(29);
    EXPECT_TRUE(listener_->calls.empty());
    engine().RunFrames(30);
    ASSERT_EQ(listener_->calls.size(), 2u);
    EXPECT_EQ(listener_->calls[0].method, "Ping");
    EXPECT_EQ(listener_->calls[0].frame, start + 30);
    EXPECT_EQ(listener_->calls[1].method, "Count");
    EXPECT_EQ(listener_->calls[1].argument, 3);
    EXPECT_EQ(listener_->calls[1].frame, start + 45);
}

// Each round of 50 frames covers 0.83 s, enough to pass both events but not the exit time. That
// makes six undelivered events and two errors, one for each function name. listener_ points to a
// destroyed object from the first line on and must not be used here.
TEST_F(AnimatorTest, AnEventNoComponentReceivesIsLoggedOnce) {
    platform::Object::DestroyImmediate(listener_);
    LogRecorder log;
    animator_->Play("Attract", 0, 0.0f);
    for (int loop = 0; loop < 3; ++loop) {
        engine().RunFrames(50);
        animator_->Play("Attract", 0, 0.0f);
    }
    EXPECT_EQ(log.count(LogType::Error), 2);
}

// Going out needs just the condition, so one frame is enough. On the way back the condition
// already holds after SetFloat, but the exit time of 1 keeps the state for the clip's full second:
// after 30 frames it still plays, after 61 it has left.
TEST_F(AnimatorTest, AFloatParameterDrivesATransitionAndTheExitTimeHoldsTheWayBack) {
    engine().RunFrames(10);
    EXPECT_TRUE(InState("Idle"));
    animator_->SetFloat("State", 2.0f);
    engine().Tick();
    EXPECT_TRUE(InState("Attract"));
    EXPECT_TRUE(InState("Base.Attract"));
    animator_->SetFloat("State", 0.0f);
    engine().RunFrames(30);
    EXPECT_TRUE(InState("Attract"));
    engine().RunFrames(31);
    EXPECT_TRUE(InState("Idle"));
}

// "Birth" lasts 0.5 s, so 31 frames take it past its exit time. If the trigger stayed set, the
// transition from "Any" would start "Birth" again instead of leaving the ride in "Idle". A trigger
// that is reset before the next frame starts nothing.
TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    animator_->SetTrigger("Birth");
    engine().Tick();
    EXPECT_TRUE(InState("Birth"));
    engine().RunFrames(31);
    EXPECT_TRUE(InState("Idle"));
    animator_->SetTrigger("Birth");
    animator_->ResetTrigger("Birth");
    engine().Tick();
    EXPECT_TRUE(InState("Idle"));
}

// The clip is 2 s long: 90 frames are 1.5 s, or 0.75 of a loop. At a "Speed" of 2 the next 60
// frames add a whole loop, giving 1.75, so the count isn't wrapped at 1.
TEST_F(AnimatorTest, NormalisedTimeCountsLoopsAtTheStateSpeed) {
    engine().RunFrames(90);
    auto info = animator_->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    animator_->SetFloat("Speed", 2.0f);
    engine().RunFrames(60);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-4f);
    // The animator's own speed halts time but isn't part of speedMultiplier, which still shows the
    // 2 from the state's parameter.
    animator_->set_speed(0.0f);
    engine().RunFrames(10);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-4f);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
}

// With a time given, Play restarts even the state that is playing; without one it leaves that
// state running, so the 0.5 reached after 30 frames survives.
TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAndKeepsAPlayingStateWithoutOne) {
    animator_->Play("Idle", 0, 0.25f);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    engine().RunFrames(30);
    animator_->Play("Idle");
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // A state hash of 0 means the current state, here sent back to its start.
    animator_->Play(0, 0, 0.0f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator_->Play("Attract");
    EXPECT_TRUE(InState("Attract"));
    EXPECT_EQ(animator_->GetCurrentAnimatorClipInfo(0).at(0).clip->name(), "Attract");
}

// The curve runs from x 0 to x 10 in one second, so frame 30 gives 5. After 70 frames the exit
// time has passed and "Idle", which has no curves, is playing: the seat keeps the last value
// written until Rebind restores the position from SetUp.
TEST_F(AnimatorTest, KeyFramesMoveAChildAndRebindPutsItBack) {
    animator_->Play("Attract", 0, 0.0f);
    engine().RunFrames(30);
    EXPECT_EQ(seat_->transform().localPosition(), Vector3(5.0f, 0.0f, 0.0f));
    engine().RunFrames(40);
    EXPECT_EQ(seat_->transform().localPosition(), Vector3(10.0f, 0.0f, 0.0f));
    animator_->Rebind();
    EXPECT_EQ(seat_->transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(InState("Idle"));
}

// The frame that takes the transition doesn't advance the new state, hence the time of exactly 0.
// Disabling keeps state and parameters, while deactivating the object resets both, "State" falling
// back to its default of 0.
TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsStateAndADeactivatedOneStartsOver) {
    animator_->SetFloat("State", 2.0f);
    engine().Tick();
    animator_->set_enabled(false);
    engine().RunFrames(10);
    EXPECT_TRUE(InState("Attract"));
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator_->set_enabled(true);
    ride_->SetActive(false);
    ride_->SetActive(true);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("State"), 0.0f);
}

// Ten wrong calls give two warnings, one for the unknown name and one for the wrong type. Reading
// the float "State" as an integer answers 0 and adds no warning to the count.
TEST_F(AnimatorTest, ParameterMistakesAreLoggedOnceAndChangeNothing) {
    LogRecorder log;
    for (int i = 0; i < 5; ++i) {
        animator_->SetFloat("Nope", 1.0f);
        animator_->SetInteger("State", 4);
    }
    EXPECT_EQ(animator_->GetInteger("State"), 0);
    EXPECT_FLOAT_EQ(animator_->GetFloat("State"), 0.0f);
    animator_->SetInteger("Level", 2);
    EXPECT_EQ(animator_->GetInteger("Level"), 2);
    EXPECT_EQ(log.count(LogType::Warning), 2);
}

// The trigger, the Play call and the three frames share a single warning. Queries still answer: a
// state info that matches no "Run" and an empty clip list.
TEST_F(AnimatorTest, WithoutAControllerItWarnsOnceAndAnswersDefaults) {
    LogRecorder log;
    Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Go");
    bare->Play("Run");
    engine().RunFrames(3);
    EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(bare->GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

}  // namespace

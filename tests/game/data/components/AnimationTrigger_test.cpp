/*
 * Plays a small scene with two animators to check when an AnimationTrigger starts each of them.
 * The fixture writes two controllers, and LoadEffect writes and loads a scene whose trigger refers
 * to both animators, with the starter flag chosen by the test. From there control passes through
 * the engine's frames: enabling a starter pops its own animator, and an event inside that clip
 * starts the other one. The tests read the result from the current state names.
 */
#include "game/data/components/AnimationTrigger.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/boot/DataTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Animator;
using platform::GameObject;

// The effect's own animation: "Play" pops it; a quarter second in, its event starts the other animator.
constexpr const char* kPop = R"({
  "parameters": [{"name": "Play", "type": "Trigger"}],
  "clips": [{"name": "Pop", "length": 0.5,
             "events": [{"time": 0.25, "function": "AnimStart"}, {"time": 0.5, "function": "End"}]}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Pop", "clip": "Pop"}],
    "transitions": [{"from": "Any", "to": "Pop", "conditions": [{"parameter": "Play", "mode": "If"}]},
                    {"from": "Pop", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]
})";

// The other animator: "Play" bursts it.
constexpr const char* kBurst = R"({
  "parameters": [{"name": "Play", "type": "Trigger"}],
  "clips": [{"name": "Burst", "length": 2}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Burst", "clip": "Burst"}],
    "transitions": [{"from": "Any", "to": "Burst", "conditions": [{"parameter": "Play", "mode": "If"}]}]}]
})";

class AnimationTriggerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scene file names its component types as strings, so both sets of types are
        // registered before a test loads it.
        platform::PlatformTypes::Register();
        DataTypes::Register();
        WriteAsset("Animation/Effects/Pop.json", kPop);
        WriteAsset("Animation/Effects/Burst.json", kBurst);
    }
    // Loads an effect beside the other animator it relays to.
    void LoadEffect(bool starter) {
        // The refs are component ids, not object ids: 2 is the Animator on Other and 4 is the one
        // on Effect.
        WriteAsset("Scenes/Effect.json", std::string(R"({"objects": [
            {"id": 1, "name": "Other", "components": [
                {"id": 2, "type": "platform.Animator", "fields": {"controller": "Effects/Burst"}}]},
            {"id": 3, "name": "Effect", "components": [
                {"id": 4, "type": "platform.Animator", "fields": {"controller": "Effects/Pop"}},
                {"id": 5, "type": "AnimationTrigger", "fields": {
                    "ohterAnimator": {"ref": 2}, "myAnimator": {"ref": 4}, "starter": )") +
                                             (starter ? "true" : "false") + "}}]}]}");
        ASSERT_TRUE(engine().scenes().LoadNow("Effect"));
    }
    // The object must exist and carry an Animator; layer 0 is the single layer that both
    // controllers have.
    static bool InState(const char* object, const char* state) {
        return GameObject::Find(object)->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            state);
    }
};

TEST_F(AnimationTriggerTest, WithoutStarterEnablingFiresNothing) {
    LoadEffect(false);
    engine().RunFrames(60);
    EXPECT_TRUE(InState("Effect", "Idle"));
    // Burst has no transition out, so Other would still be in it after a pop that had already
    // ended; Idle here shows that the AnimStart event never came.
    EXPECT_TRUE(InState("Other", "Idle"));
}

// A starter pops when enabled; the pop's event, not the enabling, starts the other animator.
TEST_F(AnimationTriggerTest, AStarterPlaysOnEnableAndItsEventPlaysTheOtherAnimator) {
    LoadEffect(true);
    engine().RunFrames(2);
    EXPECT_TRUE(InState("Effect", "Pop"));
    // This makes 12 frames since loading, still short of the event at 0.25 seconds, and the next
    // ten make 22, which is past it. A change to the event time or to the frame counts must keep
    // the event between these two checks.
    engine().RunFrames(10);
    EXPECT_TRUE(InState("Other", "Idle"));
    engine().RunFrames(10);
    EXPECT_TRUE(InState("Other", "Burst"));
}

TEST_F(AnimationTriggerTest, EveryEnablingOfAStarterPlaysAgain) {
    LoadEffect(true);
    engine().RunFrames(60);
    // The first pop has to be over, or the Pop state checked at the end could be left from it
    // rather than come from the second enabling.
    ASSERT_TRUE(InState("Effect", "Idle"));
    GameObject* effect = GameObject::Find("Effect");
    effect->SetActive(false);
    effect->SetActive(true);
    engine().RunFrames(2);
    EXPECT_TRUE(InState("Effect", "Pop"));
}

}  // namespace

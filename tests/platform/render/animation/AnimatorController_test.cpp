/*
 * Checks how an animator controller is read from JSON and shared between loads. Parse turns text
 * into parameters, clips and layers, with names resolved to indices or pointers; Load finds the
 * file under the assets folder and keeps the result. Damage to the structure yields no controller,
 * while single entries that cannot be used are reported and dropped.
 */
#include "platform/render/animation/AnimatorController.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/animation/Animator.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::Animator;
using platform::AnimatorController;
using platform::LogType;
using platform::testing::LogRecorder;

class AnimatorControllerTest : public platform::testing::CoreTest {};

TEST_F(AnimatorControllerTest, ReadsParametersStatesTransitionsAndClips) {
    const auto controller = AnimatorController::Parse(R"({
      "parameters": [{"name": "State", "type": "Float", "default": 1}, {"name": "Dirt", "type": "Bool", "default": true}],
      "clips": [{"name": "Spin", "length": 2, "loop": true, "speed": 0.5}],
      "layers": [{"name": "Base", "defaultState": "Idle",
                  "states": [{"name": "Birth"}, {"name": "Idle", "clip": "Spin", "speedParameter": "State"}],
                  "transitions": [{"from": "Idle", "to": "Birth", "conditions": [{"parameter": "Dirt", "mode": "If"}]},
                                  {"to": "Idle", "hasExitTime": true, "exitTime": 0.5}]}]})",
                                                      "Ride.json");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->parameters().size(), 2u);
    // Defaults are stored as floats whatever the parameter type, so a Bool of true reads as 1.
    EXPECT_FLOAT_EQ(controller->parameters()[1].defaultValue, 1.0f);
    const auto& layer = controller->layers().at(0);
    // States and parameters are referred to by their index in the file: Idle is state 1 and
    // "State" is parameter 0.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(layer.states[1].clip, controller->FindClip("Spin"));
    EXPECT_EQ(layer.states[1].speedParameter, 0);
    // A transition with a "from" is kept on that state; one without goes to the layer's any-state
    // list.
    EXPECT_EQ(layer.states[1].transitions.size(), 1u);
    EXPECT_EQ(layer.anyStateTransitions.size(), 1u);
    // The hash is taken of the layer name, a dot and the state name.
    EXPECT_EQ(controller->FindState(0, Animator::StringToHash("Base.Birth")), 0);
    EXPECT_FLOAT_EQ(controller->FindClip("Spin")->speed(), 0.5f);
}

TEST_F(AnimatorControllerTest, ADamagedOrMissingFileIsReportedAndGivesNoController) {
    LogRecorder log;
    EXPECT_EQ(AnimatorController::Parse(R"({"layers": [)", "Broken.json"), nullptr);
    // A state without a name fails the whole file, unlike the bad entries in the last test, which
    // are merely left out.
    EXPECT_EQ(AnimatorController::Parse(R"({"layers": [{"states": [{"clip": "NoName"}]}]})", "Nameless.json"),
              nullptr);
    EXPECT_EQ(AnimatorController::Load("Nowhere"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 3);
}

// Animators of one file share its controller, read once; setting the assets folder again reads the file
// anew, and a file that could not be loaded is tried again at the next load.
TEST_F(AnimatorControllerTest, AFileIsReadOnceUntilTheAssetsFolderIsSetAgain) {
    const std::filesystem::path assets = folder() / "assets";
    const auto write = [&](const std::string& clip) {
        // ASSERT_TRUE returns from the function it stands in, so it needs this lambda to return
        // void, and a failure leaves the lambda only.
        ASSERT_TRUE(platform::Files::WriteAllText(
            assets / "Animation" / "Door.json", R"({"clips": [{"name": ")" + clip + R"(", "length": 1}]})"));
    };
    platform::Paths::SetAssetsPath(assets);
    LogRecorder log;
    // Fails because Door.json is not there yet. This is the single error counted at the end, and
    // the failure must not be remembered.
    EXPECT_EQ(AnimatorController::Load("Door"), nullptr);
    write("Open");
    const auto first = AnimatorController::Load("Door");
    ASSERT_NE(first, nullptr) << "a missing file is looked for again";
    write("Shut");
    // The file now holds Shut, but the same controller comes back: a loaded file is not checked
    // for changes.
    EXPECT_EQ(AnimatorController::Load("Door"), first);

    // Setting the same folder again is enough to drop what was loaded.
    platform::Paths::SetAssetsPath(assets);
    const auto again = AnimatorController::Load("Door");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->FindClip("Shut"), nullptr);
    EXPECT_EQ(again->FindClip("Open"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1);
    // The assets path is static and would outlast this test, so the temporary folder is taken out
    // of it.
    platform::Paths::SetAssetsPath({});
}

TEST_F(AnimatorControllerTest, EntriesItCannotUseAreReportedAndLeftOutWhileTheRestStands) {
    LogRecorder log;
    const auto controller = AnimatorController::Parse(R"({
      "parameters": [{"name": "Odd", "type": "Vector"}, {"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "Zero", "length": 0, "events": [{"time": 0.5}],
                 "curves": [{"path": "Seat", "property": "colour", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}],
      "layers": [{"defaultState": "Gone",
                  "states": [{"name": "Idle", "clip": "Missing"}, {"name": "Run", "clip": "Zero"}],
                  "transitions": [{"from": "Idle", "to": "Nowhere", "conditions": [{"parameter": "Go"}]},
                                  {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Odd"}]},
                                  {"from": "Idle", "to": "Run"},
                                  {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go"}]}]}]})",
                                                      "Content.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters().size(), 1u);
    const auto* zero = controller->FindClip("Zero");
    // A length of 0 is replaced by 1, and the clip itself is kept.
    EXPECT_FLOAT_EQ(zero->length(), 1.0f);
    // The event names no function and the curve an unknown property, so both lists end up empty.
    EXPECT_TRUE(zero->events().empty());
    EXPECT_TRUE(zero->curves().empty());
    const auto& layer = controller->layers().at(0);
    // "Gone" is not a state, so the layer falls back to its first one.
    EXPECT_EQ(layer.defaultState, 0);
    // A missing clip costs the state its clip, not its place; dropping the state would shift the
    // indices after it.
    EXPECT_EQ(layer.states[0].clip, nullptr);
    // The first transition leads to an unknown state, the second tests the dropped parameter Odd,
    // and the third has neither a condition nor an exit time. Only the fourth remains.
    EXPECT_EQ(layer.states[0].transitions.size(), 1u);
    // The parameter type, the clip length, event, curve, default state, missing clip and three transitions.
    EXPECT_EQ(log.count(LogType::Error), 9);
}

}  // namespace

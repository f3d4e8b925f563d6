#include "platform/render/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/animation/Animator.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/EngineFixture.h"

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
    EXPECT_FLOAT_EQ(controller->parameters()[1].defaultValue, 1.0f);
    const auto& layer = controller->layers().at(0);
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(layer.states[1].clip, controller->FindClip("Spin"));
    EXPECT_EQ(layer.states[1].speedParameter, 0);
    EXPECT_EQ(layer.states[1].transitions.size(), 1u);
    EXPECT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_EQ(controller->FindState(0, Animator::StringToHash("Base.Birth")), 0);
    EXPECT_FLOAT_EQ(controller->FindClip("Spin")->speed(), 0.5f);
}

TEST_F(AnimatorControllerTest, ADamagedOrMissingFileIsReportedAndGivesNoController) {
    LogRecorder log;
    EXPECT_EQ(AnimatorController::Parse(R"({"layers": [)", "Broken.json"), nullptr);
    EXPECT_EQ(AnimatorController::Parse(R"({"layers": [{"states": [{"clip": "NoName"}]}]})", "Nameless.json"),
              nullptr);
    EXPECT_EQ(AnimatorController::Load("Nowhere"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 3);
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
    EXPECT_FLOAT_EQ(zero->length(), 1.0f);
    EXPECT_TRUE(zero->events().empty());
    EXPECT_TRUE(zero->curves().empty());
    const auto& layer = controller->layers().at(0);
    EXPECT_EQ(layer.defaultState, 0);
    EXPECT_EQ(layer.states[0].clip, nullptr);
    EXPECT_EQ(layer.states[0].transitions.size(), 1u);
    // The parameter type, the clip length, event, curve, default state, missing clip and three transitions.
    EXPECT_EQ(log.count(LogType::Error), 9);
}

class AnimatorControllerFileTest : public testing_support::EngineFixture {};

TEST_F(AnimatorControllerFileTest, LoadsOfAnUnchangedFileShareOneControllerAndAChangedFileIsReadAgain) {
    WriteAsset("Animation/Ride.json",
               R"({"parameters": [{"name": "State"}], "layers": [{"states": [{"name": "Idle"}]}]})");
    const auto first = AnimatorController::Load("Ride");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnimatorController::Load("Ride"), first);

    WriteAsset("Animation/Ride.json",
               R"({"parameters": [{"name": "Speed"}], "layers": [{"states": [{"name": "Run"}]}]})");
    const auto changed = AnimatorController::Load("Ride");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->parameters().at(0).name, "Speed");
    EXPECT_EQ(changed->FindState(0, Animator::StringToHash("Run")), 0);
    EXPECT_EQ(first->parameters().at(0).name, "State");
}

TEST_F(AnimatorControllerFileTest, AFileWithEntriesLeftOutIsReportedAtEveryLoad) {
    WriteAsset("Animation/Odd.json", R"({"parameters": [{"name": "Odd", "type": "Vector"}]})");
    LogRecorder log;
    const auto first = AnimatorController::Load("Odd");
    const auto second = AnimatorController::Load("Odd");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log.count(LogType::Error), 2);
}

TEST_F(AnimatorControllerFileTest, AFileThatWasRemovedOrDamagedGivesNoController) {
    WriteAsset("Animation/Ride.json", R"({"layers": [{"states": [{"name": "Idle"}]}]})");
    ASSERT_NE(AnimatorController::Load("Ride"), nullptr);
    WriteAsset("Animation/Ride.json", R"({"layers": [)");
    LogRecorder log;
    EXPECT_EQ(AnimatorController::Load("Ride"), nullptr);
    std::filesystem::remove(folder() / "assets" / "Animation" / "Ride.json");
    EXPECT_EQ(AnimatorController::Load("Ride"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 2);
}

}  // namespace

#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/RedDot.h"
#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"
#include "platform/core/input/Input.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::Players::Player;
using TALMERIX::DB::DataManager;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradePopUpBtn;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI;

// A player back in Stage1 at level 2, where the upgrade button shows, with the 7 candy that the first
// move-speed level costs, and nothing more.
std::string SevenCandyUser() {
    return R"({"stageMoneys":[0,0,0,0,0,0,0],"candy":7.0,"stageStarData":{"Stage1":{"LevelMax":false,)"
           R"("StarLevel":2,"StarPoint":0}},"Version":")" +
           platform::Application::version() + R"("})";
}

PlayerUpgradePopUpBtn* Button() {
    return platform::Object::FindObjectOfType<PlayerUpgradePopUpBtn>();
}

bool DotShown() {
    const PlayerUpgradePopUpBtn* button = Button();
    return button != nullptr && button->redDot && button->redDot->redDotImage &&
           button->redDot->redDotImage->enabled();
}

PlayerUpgradeUI* ShownPopup() {
    platform::GameObject* shown = platform::GameObject::FindFirst([](platform::GameObject& object) {
        return object.name() == "UI_PlayerUpgrade" && object.activeInHierarchy();
    });
    return shown != nullptr ? shown->GetComponent<PlayerUpgradeUI>() : nullptr;
}

// How far the avatar walks in two seconds with the stick pushed all the way to the right.
float StrideOfTwoSeconds(platform::Engine& engine) {
    const platform::Vector2 held{testing_support::kStick.x + testing_support::kStickReach,
                                 testing_support::kStick.y};
    platform::Input::PointerDown(testing_support::kStick);
    engine.RunFrames(2);
    platform::Input::PointerMove(held);
    // Up to full speed first.
    engine.RunFrames(20);
    const platform::Vector3 from = Player::Instance().transform().position();
    engine.RunFrames(120);
    const platform::Vector3 to = Player::Instance().transform().position();
    platform::Input::PointerUp(held);
    engine.RunFrames(20);
    return (to - from).magnitude();
}

class PlayerUpgradePlay : public testing_support::GameTest {};

// A player with 7 candy sees the upgrade button's red dot, taps it, buys the first move-speed level and
// closes the popup; the avatar walks faster at once, the candy is spent and the dot is out, as nothing
// more is affordable. The level is in the saved player file.
TEST_F(PlayerUpgradePlay, BuyingMoveSpeedWalksFasterAtOnceAndPutsTheRedDotOut) {
    PlantJson("User", SevenCandyUser());
    // The steps run in the child process: the strides stay there.
    float before = 0.0f;
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine&) {
            return Button() != nullptr && Button()->gameObject().activeInHierarchy() && DotShown() ? 0 : 2;
        },
        [&before](platform::Engine& engine) {
            before = StrideOfTwoSeconds(engine);
            return before > 1.0f ? 0 : 3;
        },
        [](platform::Engine& engine) {
            if (!testing_support::TapOrSayWhy(engine,
                                              Button()->gameObject().GetComponent<platform::Button>())) {
                return 4;
            }
            engine.RunFrames(30);
            return ShownPopup() != nullptr && !DotShown() ? 0 : 4;
        },
        [](platform::Engine& engine) {
            if (!testing_support::TapOrSayWhy(engine, ShownPopup()->moveSpeed->button.Get())) {
                return 5;
            }
            engine.RunFrames(5);
            const PlayerUpgradeUI& popup = *ShownPopup();
            return DataManager::user.Candy() == 0.0f && popup.candyText->text() == "0" &&
                           popup.moveSpeed->currentStatText->text() == "5%"
                       ? 0
                       : 5;
        },
        [](platform::Engine& engine) {
            platform::GameObject* close = platform::GameObject::FindFirst([](platform::GameObject& object) {
                return object.name() == "CloseButton" && object.activeInHierarchy();
            });
            if (close == nullptr ||
                !testing_support::TapOrSayWhy(engine, close->GetComponent<platform::Button>())) {
                return 6;
            }
            engine.RunFrames(30);
            return ShownPopup() == nullptr && !DotShown() ? 0 : 6;
        },
        [&before](platform::Engine& engine) {
            const float ratio = StrideOfTwoSeconds(engine) / before;
            return ratio > 1.04f && ratio < 1.06f ? 0 : 7;
        },
    });
    ASSERT_EQ(step, 0) << FailedWait(
        step,
        {"Stage1 to become playable", "the upgrade button with its red dot lit by 7 candy",
         "the avatar to walk under the stick", "the tap on the button to open the popup and put the dot out",
         "the move-speed row to take the 7 candy and show 5%",
         "the close button to put the popup away, the dot still out",
         "the avatar to walk 5 % farther in the same time"});
    const std::string saved = SavedJson("User").value_or("");
    EXPECT_NE(saved.find(R"("UpgradeLevelInfo":{"MoveSpeed":1,)"), std::string::npos) << saved;
}

}  // namespace

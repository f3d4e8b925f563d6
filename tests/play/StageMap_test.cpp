/*
 * Drives the map and the cheat panel by finger taps in a running game and checks which stage the
 * player ends up in. Each test hands RunGame a script that boots into Stage1, acts step by step
 * and returns 0, or the number of the first step that failed. The two tests that travel share one
 * wait for a playable Stage2 and one look at the save on disk. Log lines are read only after the
 * run, to check the scene order and the curtain.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/app/BuildSetting.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/cheat/Cheat.h"
#include "game/interface/map/StageSelectButton.h"
#include "game/interface/map/UIMap.h"
#include "game/interface/map/UI_MapBTN.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Cheats::Cheat;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::StageSelectButton;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;

// A returning player whose Stage1 stands at its top level (six), the tutorial long over.
std::string TopLevelUser() {
    // No SelectedStage is written here, so a Stage2 found later in the save file was put there by
    // the game during the run. The literal is split around the version so that the save carries
    // the running build's own.
    return R"({"stageMoneys":[500,0,0,0,0,0,0],"passTicket":0,"stageStarData":{"Stage1":{"LevelMax":true,)"
           R"("StarLevel":6,"StarPoint":79}},"Version":")" +
           platform::Application::version() + R"("})";
}
// A small park: a staffed ticket office at Level 2, one unstaffed ride at Level 0 and no workers.
constexpr const char* kBuilt =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":2,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("KidsDropTower01":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,)"
    R"("SaveMoney":0}}})";
constexpr const char* kNothingToPay =
    R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})";
constexpr const char* kTutorialDone =
    R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})";

// Null both when no object bears the name and when the object found has no Button.
platform::Button* ButtonNamed(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
}

// An inactive parent also counts as closed. The map test uses this both ways: non-null after the
// HUD tap, null after the stage tap.
UIMap* ShownMap() {
    auto* map = platform::Object::FindObjectOfType<UIMap>();
    return map != nullptr && map->gameObject().activeInHierarchy() ? map : nullptr;
}

// Looks at direct children of the content only and passes over those without a StageSelectButton;
// null when none leads to the stage.
StageSelectButton* StageButton(UIMap& map, Enums::Stage stage) {
    platform::Transform& content = map.contentsParent->transform();
    for (int i = 0; i < content.childCount(); ++i) {
        auto* button = content.GetChild(i)->gameObject().GetComponent<StageSelectButton>();
        if (button != nullptr && button->targetStage == stage) {
            return button;
        }
    }
    return nullptr;
}

// Stage2 is on screen and the player has the park: the curtain gone, the HUD taking input, the stick live.
bool Stage2Playable(platform::Engine& engine) {
    // Waits at most 1800 frames, and every condition must hold in the same frame. The hub is
    // looked up anew each time because the scene changes during the wait, and it may be missing
    // meanwhile, hence the null checks before its event system is read.
    return engine.RunUntil(60 * 30, [] {
        const UIIndicator* hub = UIIndicator::Existing();
        const platform::GameObject* curtain = ObjectPool::Instance().GetLoadingObject();
        return platform::SceneManager::GetActiveScene().name() == "Stage2" && hub != nullptr &&
               hub->eventSystem && hub->eventSystem->enabled() && curtain != nullptr &&
               !curtain->activeSelf() && UIJoystick::Instance().isjoyStickMove && !Player::isProcessing;
    });
}

// The source must be the file itself: a User obtained any other way fails, even if it names
// Stage2.
bool SavedOnStage2() {
    TALMERIX::DB::User saved;
    return LocalDatabase::GetData("User", saved) == LocalDatabase::Source::File &&
           saved.SelectedStage == Enums::Stage::Stage2;
}

class StageMapPlay : public testing_support::GameTest {};

// A player whose first park is at its top level opens the map from the HUD: Stage2 shows open, and its
// button carries the player behind the curtain into a playable Stage2, saved as the selected stage.
TEST_F(StageMapPlay, TheMapTakesAFinishedParkToStage2) {
    PlantJson("User", TopLevelUser());
    PlantJson("Stage1", kBuilt);
    PlantJson("Stage1_Trigger", kNothingToPay);
    PlantJson("Tutorial", kTutorialDone);
    // The values follow the order of the texts given to FailedWait below, so a new step needs its
    // text at the same place: kMap is 3, and the third text is the map opening.
    enum Step { kPlayed = 0, kBoot, kMapButton, kMap, kUnlocked, kPressed, kPlayable, kSaved };
    const int code = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        const UIIndicator& hub = UIIndicator::Instance();
        // The pointer is tested first because the wait reads through it; the button then has 120
        // frames to show before the tap.
        if (!hub._mapBtn ||
            !engine.RunUntil(120, [&hub] { return hub._mapBtn->gameObject().activeInHierarchy(); }) ||
            !testing_support::TapOrSayWhy(engine, hub._mapBtn->mapbtn.Get())) {
            return static_cast<int>(kMapButton);
        }
        UIMap* map = ShownMap();
        if (map == nullptr) {
            return static_cast<int>(kMap);
        }
        StageSelectButton* stage2 = StageButton(*map, Enums::Stage::Stage2);
        StageSelectButton* stage3 = StageButton(*map, Enums::Stage::Stage3);
        // An active lockObj means locked. Checking Stage3 as well shows that finishing Stage1
        // opens the next stage and not the whole map.
        if (stage2 == nullptr || stage3 == nullptr || stage2->lockObj->activeSelf() ||
            !stage3->lockObj->activeSelf()) {
            return static_cast<int>(kUnlocked);
        }
        // The map is looked up again after the tap, and no further frames are run here, so it must
        // be closed by the time the tap returns.
        if (!testing_support::TapOrSayWhy(engine, stage2->stageMoveButton.Get()) || ShownMap() != nullptr) {
            return static_cast<int>(kPressed);
        }
        if (!Stage2Playable(engine)) {
            return static_cast<int>(kPlayable);
        }
        // The choice must have reached both the file and the user held in memory.
        return SavedOnStage2() && DataManager::user.SelectedStage == Enums::Stage::Stage2
                   ? static_cast<int>(kPlayed)
                   : static_cast<int>(kSaved);
    });
    EXPECT_EQ(code, 0) << FailedWait(
        code, {"Stage1 to be playable", "the HUD's map button to show and take a press", "the map to open",
               "Stage2 open and Stage3 locked on the map", "Stage2's button to close the map",
               "Stage2 to become playable", "Stage2 saved as the selected stage"});
    // LinePosition gives -1 for a line that was not logged, so a missing Stage2 line fails here
    // too.
    EXPECT_GT(LinePosition("Stage2 Scene Open!"), LinePosition("Stage1 Scene Open!"));
    EXPECT_EQ(LinePosition("did not report the screen covered"), -1) << "the curtain's event never came";
}

// In a development build the hidden spot opens the cheat panel on its third click, and its stage jump
// finishes Stage1 and goes on to a playable Stage2.
TEST_F(StageMapPlay, TheCheatStageJumpFinishesStage1AndReachesStage2) {
    // This test plants no save of its own, so the finished Stage1 checked at the end is the work
    // of the stage jump.
    enum Step { kPlayed = 0, kBoot, kOpener, kPanel, kJump, kPlayable, kRecords };
    const int code = RunGame([](platform::Engine& engine) {
        // Set before the boot, so the flag already stands when Stage1 loads.
        Orrivane::BuildTools::BuildSetting::singleton()->_dev = true;
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        // The button is found afresh for each click, and a miss on any of the three ends the run
        // with kOpener.
        for (int click = 0; click < 3; ++click) {
            if (!testing_support::TapOrSayWhy(engine, ButtonNamed("DevelopCheat"))) {
                return static_cast<int>(kOpener);
            }
        }
        const UIIndicator& hub = UIIndicator::Instance();
        if (!hub.cheat || !hub.cheat->gameObject().activeInHierarchy()) {
            return static_cast<int>(kPanel);
        }
        if (!testing_support::TapOrSayWhy(engine, ButtonNamed("StageJumpNext"))) {
            return static_cast<int>(kJump);
        }
        if (!Stage2Playable(engine)) {
            return static_cast<int>(kPlayable);
        }
        // The top level is read from the stage table rather than written as a number, so the check
        // follows a change in the table.
        const auto& stars = DataManager::user.stageStarData[Enums::Stage::Stage1];
        const int top = GameInfo::StageSettingInfo.at(Enums::Stage::Stage1).MaxLevel;
        return stars.StarLevel == top && stars.LevelMax && SavedOnStage2() ? static_cast<int>(kPlayed)
                                                                           : static_cast<int>(kRecords);
    });
    EXPECT_EQ(code, 0) << FailedWait(
        code, {"Stage1 to be playable", "the hidden opener to take three clicks", "the cheat panel to show",
               "the stage jump button to take a press", "Stage2 to become playable",
               "Stage1 finished at its top level and Stage2 saved"});
    EXPECT_EQ(LinePosition("did not report the screen covered"), -1) << "the curtain's event never came";
}

// A release build carries no cheat panel at all.
TEST_F(StageMapPlay, AReleaseBuildHasNoCheatPanel) {
    // Code 1 is a failed boot; code 2 means at least one of the three lookups found something. The
    // search by type would also catch a panel under another name.
    const int code = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return 1;
        }
        return platform::GameObject::Find("CheatPanel") == nullptr &&
                       platform::Object::FindObjectOfType<Cheat>() == nullptr &&
                       platform::GameObject::Find("DevelopCheat") == nullptr
                   ? 0
                   : 2;
    });
    EXPECT_EQ(code, 0) << FailedWait(code, {"Stage1 to be playable", "no cheat panel in the scene"});
}

}  // namespace

#include "game/interface/cheat/Cheat.h"

#include <gtest/gtest.h>

#include "framework/app/BuildSetting.h"
#include "framework/app/ShellTypes.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/cheat/DevelopCheat.h"
#include "game/interface/cheat/FPSDisplay.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/PoolFixture.h"

namespace {

using Orrivane::BuildTools::BuildSetting;
using TALMERIX::Cheats::Cheat;
using TALMERIX::Cheats::DevelopCheat;
using TALMERIX::Cheats::FPSDisplay;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;

// A HUD with the panel (its skip and log buttons), the hidden opener, the frame-rate label and the log
// viewer.
class CheatTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        InterfaceTypes::Register();
        Orrivane::Core::ShellTypes::Register();
        DataManager::cheat = false;
        savedTutorial_ = DataManager::tutorialData;
        DataManager::tutorialData = {};
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": false}})");
    }
    void TearDown() override {
        DataManager::cheat = false;
        DataManager::tutorialData = savedTutorial_;
        platform::Time::set_timeScale(1.0f);
        if (BuildSetting* settings = BuildSetting::singleton()) {
            settings->_dev = false;
        }
        PoolFixture::TearDown();
    }
    void LoadHud(bool development, const std::string& version = "1.2.1") {
        ASSERT_NE(BuildSetting::singleton(), nullptr);
        BuildSetting::singleton()->_dev = development;
        platform::Application::SetIdentity(version, "com.test", "Test");
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [{"name": "HUD",
            "components": [{"type": "TALMERIX.Component.UI.UIIndicator", "fields": {"cheat": {"ref": 11}}}],
            "children": [
              {"id": 10, "name": "CheatPanel", "components": [{"id": 11, "type": "Cheat", "fields": {
                  "TutorialSkipBtn": {"ref": 21}, "ReportBtn": {"ref": 31}}}],
               "children": [{"id": 20, "name": "Skip", "components": [{"id": 21, "type": "platform.Button"}]},
                            {"id": 30, "name": "Log", "components": [{"type": "platform.Image"},
                                                                      {"id": 31, "type": "platform.Button"}]}]},
              {"name": "DevelopCheat", "components": [{"type": "DevelopCheat"}]},
              {"name": "FPSDisplay", "components": [{"type": "FPSDisplay", "fields": {"isActive": true}}]},
              {"name": "LogViewer", "components": [{"type": "platform.LogViewer", "enabled": false},
                                                   {"type": "platform.LogViewerGUI", "enabled": false}]}]}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
        engine().RunFrames(1);
    }
    TALMERIX::DB::TutorialData savedTutorial_;

    static Cheat* Panel() { return UIIndicator::Instance().cheat.Get(); }
    static DevelopCheat* Opener() {
        platform::GameObject* opener = platform::GameObject::Find("DevelopCheat");
        return opener != nullptr ? opener->GetComponent<DevelopCheat>() : nullptr;
    }
    static platform::LogViewer* Viewer() {
        return platform::GameObject::Find("LogViewer")->GetComponent<platform::LogViewer>();
    }
};

// Outside development builds the panel, its opener and the frame-rate label are gone from the scene.
TEST_F(CheatTest, AReleaseBuildHasNoPanelNoOpenerAndNoFrameRate) {
    LoadHud(false);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(platform::GameObject::Find("CheatPanel"), nullptr);
    EXPECT_EQ(Opener(), nullptr);
    EXPECT_EQ(platform::GameObject::Find("FPSDisplay"), nullptr);
    EXPECT_FALSE(Viewer()->enabled());
}

// In a development build the panel starts hidden with the log viewer off; the third click on the opener
// shows it and turns the cheat mode on, the next click hides it again.
TEST_F(CheatTest, TheThirdClickOpensThePanelAndTheNextClosesIt) {
    LoadHud(true);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->gameObject().activeSelf());
    Opener()->OnClickButton();
    Opener()->OnClickButton();
    EXPECT_FALSE(Panel()->gameObject().activeSelf());
    Opener()->OnClickButton();
    EXPECT_TRUE(Panel()->gameObject().activeSelf());
    EXPECT_TRUE(DataManager::cheat);
    Opener()->OnClickButton();
    EXPECT_FALSE(Panel()->gameObject().activeSelf());
    EXPECT_FALSE(DataManager::cheat);
}

// However often the panel opens, its skip button ends the tutorial through one binding.
TEST_F(CheatTest, TheTutorialSkipButtonIsBoundOnce) {
    LoadHud(true);
    TALMERIX::ProductionManager::Instance().tutorialOrder = 3;
    for (int i = 0; i < 3; ++i) {
        Panel()->CheatStart();
    }
    EXPECT_EQ(Panel()->TutorialSkipBtn->onClick().listenerCount(), 1);
    Panel()->TutorialSkipBtn->onClick().Invoke();
    EXPECT_EQ(TALMERIX::ProductionManager::Instance().tutorialOrder, 8);
    EXPECT_FALSE(Panel()->TutorialSkipBtn->gameObject().activeSelf());
    EXPECT_TRUE(DataManager::tutorialData.SnackShopTutorial);
}

// The log switch turns the viewer on, which then keeps what is logged, and off again.
TEST_F(CheatTest, TheLogSwitchTurnsTheViewerOnAndOff) {
    LoadHud(true);
    Panel()->CheatStart();
    Panel()->ReportBTN();
    ASSERT_TRUE(Viewer()->enabled());
    platform::Log::Warning("seen by the viewer");
    ASSERT_FALSE(Viewer()->lines().empty());
    EXPECT_EQ(Viewer()->lines().back(), "[Warning] seen by the viewer");
    Panel()->ReportBTN();
    EXPECT_FALSE(Viewer()->enabled());
}

// The time switch doubles the game's time scale and puts it back.
TEST_F(CheatTest, TheTimeSwitchDoublesTheTimeScale) {
    LoadHud(true);
    Panel()->TimeMultiplierCheat();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);
    Panel()->TimeMultiplierCheat();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

// A version ending in ".0" hides the frame-rate label; any other keeps it and it measures the frames.
TEST_F(CheatTest, TheFrameRateLabelHidesForVersionsEndingInPointZero) {
    for (const auto& [version, shown] : {std::pair{"1.2.0", false}, {"1.2.1", true}, {"1.0", false}}) {
        LoadHud(true, version);
        const FPSDisplay* label = platform::GameObject::Find("FPSDisplay")->GetComponent<FPSDisplay>();
        EXPECT_EQ(label->isActive, shown) << version;
        engine().RunFrames(30);
        if (shown) {
            EXPECT_NEAR(1.0f / label->deltaTime, 60.0f, 5.0f);
            EXPECT_GE(label->max, label->min);
        }
    }
}

}  // namespace

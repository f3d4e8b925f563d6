#include <algorithm>

#include <gtest/gtest.h>

#include "framework/app/User.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "game/data/loading/SceneChanger.h"
#include "game/interface/Loading.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/loop/Application.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/GameFixture.h"

namespace {

using TALMERIX::DB::DataManager;
using TALMERIX::Managers::ResourceLoadingSceneManager;

constexpr int kBootFrames = 60 * 30;

std::string ActiveScene() {
    return platform::SceneManager::GetActiveScene().name();
}

// The park of `scene` is playable: it is the active scene, the avatar may move and no move request waits.
bool Playable(const std::string& scene) {
    return ActiveScene() == scene && UIJoystick::Instance().isjoyStickMove &&
           TALMERIX::Component::Players::Player::moveQueue.empty() &&
           !TALMERIX::Component::Players::Player::isProcessing;
}

// Boots to Stage1: the first load has run to its end once the tutorial step left half-done was repaired,
// which the stage start does last.
bool BootToStage1(platform::Engine& engine) {
    return engine.RunUntil(kBootFrames, [] {
        return Playable("Stage1") && SceneChanger::IsReadyMove &&
               DataManager::tutorialData.TutorialCount == 1;
    });
}

// A stage change as the stage map makes it: the curtain comes in, the old park's loops stop, the target is
// saved as the selected stage, and the stage load runs.
bool ChangeStage(platform::Engine& engine, Enums::Stage target, const std::string& scene) {
    Loading::SetLoading();
    TALMERIX::ExtensionMethods::isCancel = true;
    DataManager::user.SelectedStage = target;
    DataManager::SaveUser_Data(false);
    bool done = false;
    [](const std::string& name, bool& finished) -> platform::Task<void> {
        co_await ResourceLoadingSceneManager::LoadSceneAsync(name);
        finished = true;
    }(scene, done)
                                                       .Forget();
    return engine.RunUntil(kBootFrames, [&done] { return done; }) && Playable(scene) &&
           !TALMERIX::ExtensionMethods::isCancel && !Loading::isAnimStart;
}

class StageLoadingPlay : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A tutorial left at its fourth step: the stage start steps it back, which shows the start ran.
        PlantJson("Tutorial", R"({"TutorialCount":3,"GoodsShopTutorial":false,"SnackShopTutorial":false})");
    }
};

TEST_F(StageLoadingPlay, FirstStartGoesFromTheLoaderThroughTheHandshakeToAPlayableStage1) {
    const int code = RunGame([](platform::Engine& engine) {
        if (!BootToStage1(engine)) {
            return 1;
        }
        // The first start turns app-open ads on for the next starts without waiting for one.
        return Orrivane::Core::User::IsOnOpenAppAds() ? 0 : 2;
    });
    ASSERT_EQ(code, 0) << FailedWait(code,
                                     {"a playable Stage1", "app-open ads turned on for the next start"});

    const int sprites = LinePosition("<color=cyan>Init Stage1 SpriteLoad Completed!</color>");
    const int pool = LinePosition("<color=cyan>Init Object Pooling Completed!</color>");
    const int open = LinePosition("<color=cyan>Stage1 Scene Open!</color>");
    const int triggers = LinePosition("No Trigger Data");
    ASSERT_GE(sprites, 0);
    EXPECT_LT(sprites, pool);
    EXPECT_LT(pool, open);
    EXPECT_LT(open, triggers);
    EXPECT_EQ(LinePosition("[SceneManager] failed load scene"), -1);

    // The stage opens for the first time when its scene has loaded; the application start is reported
    // once the loading screen has let the player in, with the build set first.
    std::vector<std::string> reports;
    nlohmann::json appStartFigures = nlohmann::json::array();
    for (const nlohmann::json& entry : testing_support::JournalFileEntries("AppAnalytics")) {
        reports.push_back(entry["details"].value("name", ""));
        if (reports.back() == "appstart") {
            appStartFigures.push_back(entry["details"]["parameters"]);
        }
    }
    for (const nlohmann::json& entry : testing_support::JournalFileEntries("GameAnalytics")) {
        if (entry["call"] == "ConfigureBuild") {
            EXPECT_EQ(entry["details"]["build"], platform::Application::version());
        }
    }
    const auto stageOpen = std::ranges::find(reports, "stage_open");
    const auto appStart = std::ranges::find(reports, "appstart");
    ASSERT_NE(appStart, reports.end());
    EXPECT_LT(stageOpen, appStart);
    // A first start at Stage1 on the first day of the installation, with no ad seen yet; the play time is
    // whatever the session has counted by then.
    ASSERT_EQ(appStartFigures.size(), 7u) << appStartFigures.dump();
    EXPECT_EQ(appStartFigures[0], nlohmann::json::parse(R"([{"stagemaxlv": 1}])"));
    EXPECT_EQ(appStartFigures[1], nlohmann::json::parse(R"([{"cohort": 0}])"));
    EXPECT_EQ(appStartFigures[2], nlohmann::json::parse(R"([{"cohort_play": 0}])"));
    EXPECT_GE(appStartFigures[3][0].value("TotalPlayTime", -1.0), 0.0) << appStartFigures[3].dump();
    EXPECT_EQ(appStartFigures[4], nlohmann::json::parse(R"([{"sessioncount": 1}])"));
    EXPECT_EQ(appStartFigures[5], nlohmann::json::parse(R"([{"rv_count": 0}])"));
    EXPECT_EQ(appStartFigures[6], nlohmann::json::parse(R"([{"is_count": 0}])"));

    const nlohmann::json trigger = nlohmann::json::parse(SavedJson("Stage1_Trigger").value_or("null"));
    EXPECT_TRUE(trigger["_savetriggerdata"].contains("TicketOffice_Unlock"));
    const nlohmann::json tutorial = nlohmann::json::parse(SavedJson("Tutorial").value_or("null"));
    EXPECT_EQ(tutorial["TutorialCount"], 1);
}

TEST_F(StageLoadingPlay, AStageChangeToAnotherStageAndBackLeavesEachParkPlayable) {
    const int code = RunGame([](platform::Engine& engine) {
        if (!BootToStage1(engine)) {
            return 1;
        }
        if (!ChangeStage(engine, Enums::Stage::Stage2, "Stage2")) {
            return 2;
        }
        if (!TALMERIX::Component::UI::UIIndicator::Instance().eventSystem->enabled()) {
            return 3;
        }
        return ChangeStage(engine, Enums::Stage::Stage1, "Stage1") ? 0 : 4;
    });
    ASSERT_EQ(code, 0) << FailedWait(
        code, {"a playable Stage1", "a playable Stage2 after the change", "Stage2's event system on",
               "a playable Stage1 after the change back"});
    EXPECT_GE(LinePosition("<color=cyan>Stage2 Scene Open!</color>"), 0);
    EXPECT_TRUE(SavedJson("Stage2_Trigger").has_value());
}

TEST_F(StageLoadingPlay, AnUnknownSceneNameIsRefusedAndChangesNothing) {
    const int code = RunGame([](platform::Engine& engine) {
        if (!BootToStage1(engine)) {
            return 1;
        }
        for (const char* name : {"stage2", "Stage 2", "End", "Loader"}) {
            ResourceLoadingSceneManager::LoadSceneAsync(name).Forget();
        }
        engine.RunFrames(30);
        return Playable("Stage1") ? 0 : 2;
    });
    ASSERT_EQ(code, 0) << FailedWait(code, {"a playable Stage1", "Stage1 still playable after the refusals"});
    int refusals = 0;
    for (const std::string& line : LoggedLines()) {
        refusals += line == "[SceneManager] failed load scene" ? 1 : 0;
    }
    EXPECT_EQ(refusals, 4);
}

}  // namespace

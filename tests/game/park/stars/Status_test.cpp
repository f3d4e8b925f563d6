/*
 * Checks the star gauge and its level-up popup end to end: points are granted, engine frames run,
 * and the tests read back the stored points and level, the two bars, the popup and the money and
 * candy paid. The base fixture replaces a stage's shared level table with a small one, writes a
 * star record and builds a gauge from bare parts. The stage must be selected and both must be
 * written before the gauge is built, because its first fill comes from them. The derived fixture
 * begins with a popup already open and plays the ad network's answers by hand.
 */
#include "game/park/stars/Status.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/park/stars/LevelUp.h"
#include "tests/framework/ads/ScriptedAdapter.h"
#include "tests/support/AvatarFixture.h"

namespace {

using Orrivane::Ads::AdManager;
using TALMERIX::Status;
using TALMERIX::Azurel::LevelUp;
using TALMERIX::DB::DataManager;

// The header's star gauge on a stage whose levels end at 20, 50 and 90 points, with rewards of 100, 200
// and 300 money and 5, 7 and 9 candy.
class StatusTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        DataManager::user.SelectedStage = Enums::Stage::Stage2;
    }
    void TearDown() override {
        // The level settings are shared by the whole test program, so each changed stage gets its
        // own table back. Entries are restored in the order they were saved, so a test calls
        // Levels at most once per stage.
        for (auto& [stage, saved] : saved_) {
            TALMERIX::GameInfo::StageSettingInfo[stage].MaxLevel = saved.first;
            TALMERIX::GameInfo::StageSettingInfo[stage].LevelInfo = saved.second;
        }
        AvatarTest::TearDown();
    }

    void Levels(Enums::Stage stage) {
        auto& table = TALMERIX::GameInfo::StageSettingInfo[stage];
        saved_.push_back({stage, {table.MaxLevel, table.LevelInfo}});
        table.MaxLevel = 3;
        // Clearing first leaves rows 1 to 3 as the only ones, whatever the stage had before.
        table.LevelInfo.clear();
        for (int level = 1; level <= 3; ++level) {
            table.LevelInfo[level].MaxStarPoint = level == 1 ? 20 : level == 2 ? 50 : 90;
            table.LevelInfo[level].RewardMoney = 100 * level;
            table.LevelInfo[level].RewardCandy = 3 + 2 * level;
        }
    }
    // Writes to the selected stage's record directly, with no save to notify a gauge, so it has to
    // run after the stage is chosen and before Gauge().
    static void Star(int level, int points) {
        auto& record = DataManager::user.stageStarData[DataManager::user.SelectedStage];
        record.StarLevel = level;
        record.StarPoint = points;
    }
    Status& Gauge() {
        platform::GameObject* header = platform::GameObject::Create("Status");
        // The header stays inactive until every field is assigned, so that activating it finds the
        // bars, texts and star target in place.
        header->SetActive(false);
        Status* gauge = header->AddComponent<Status>();
        gauge->_frontbar = Part(*header, "Front")->AddComponent<platform::Image>();
        gauge->_behindbar = Part(*header, "Behind")->AddComponent<platform::Image>();
        gauge->_currentexp_txt = Part(*header, "Points")->AddComponent<platform::TextMeshProUGUI>();
        gauge->_maxexp_txt = Part(*header, "Threshold")->AddComponent<platform::TextMeshProUGUI>();
        gauge->_slide_txt = Part(*header, "Max")->AddComponent<platform::TextMeshProUGUI>();
        gauge->_StarLevel = Part(*header, "Level")->AddComponent<platform::TextMeshProUGUI>();
        gauge->_starLoc = &Part(*header, "Star")->transform();
        gauge->_starLoc->set_position({500, 1800, 0});
        header->SetActive(true);
        engine().RunFrames(1);
        return *gauge;
    }
    // A facility's unlock grants `points`, and its save notifies the gauge.
    void Grant(int points) {
        // This path sends a star flying from the avatar to the gauge; a bare GetStarPoint adds
        // points without one.
        Status::StarPointProduction(avatar().transform(), points);
        DataManager::SaveUser_Data(true);
    }
    // Selects `stage` and opens its level-up popup from `level` and `points` by a grant of `grant`.
    void LevelUpBy(Enums::Stage stage, int level, int points, int grant) {
        // Star, Gauge and Grant all work on the selected stage, so it is set first.
        DataManager::user.SelectedStage = stage;
        Levels(stage);
        Star(level, points);
        Gauge();
        Grant(grant);
        // A failed ASSERT returns only from this helper, so callers check HasFatalFailure before
        // they use Popup().
        ASSERT_TRUE(engine().RunUntil(60 * 3, [] { return Popup() != nullptr; }))
            << "waited for the level-up popup";
    }
    // Only an active popup is found, so null also means that it was closed and went back to its
    // pool.
    static LevelUp* Popup() { return platform::Object::FindObjectOfType<LevelUp>(); }

private:
    static platform::GameObject* Part(platform::GameObject& parent, const char* name) {
        platform::GameObject* part = platform::GameObject::Create(name);
        part->transform().SetParent(&parent.transform(), false);
        return part;
    }
    std::vector<std::pair<Enums::Stage, std::pair<int, std::map<int, TALMERIX::DB::LevelSetting>>>> saved_;
};

TEST_F(StatusTest, AGrantPastTheThresholdLevelsUpOnceAndTheBarsDrainToTheNewLevel) {
    Levels(Enums::Stage::Stage2);
    Star(1, 16);
    Status& gauge = Gauge();
    // 16 of the 20 points of level 1 fill 0.8 of the bar.
    EXPECT_FLOAT_EQ(gauge._frontbar->fillAmount(), 0.8f);
    Grant(10);
    // Points are a running total that a level-up does not reset: 16 + 10 = 26 passes the threshold
    // of 20 and stays 26.
    EXPECT_EQ(DataManager::user.StagePoint(), 26);
    ASSERT_TRUE(engine().RunUntil(60 * 3, [] { return Popup() != nullptr; }))
        << "waited for the level-up popup";
    EXPECT_EQ(DataManager::user.StageLevel(), 2);
    EXPECT_EQ(Popup()->_rewardMoney, 200) << "row 2's reward";
    EXPECT_EQ(Popup()->_rewardCandy, 7);
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&gauge] { return !gauge.Running(); }))
        << "waited for the run to end";
    // The same 26 points measured against level 2's threshold of 50 give 0.52, and both bars must
    // settle there.
    EXPECT_NEAR(gauge._frontbar->fillAmount(), 0.52f, 1e-5f);
    EXPECT_NEAR(gauge._behindbar->fillAmount(), 0.52f, 1e-5f);
    EXPECT_EQ(gauge._maxexp_txt->text(), "50");
    EXPECT_EQ(DataManager::user.StageLevel(), 2) << "one level per run";

    const float money = DataManager::user.StageMoney();
    const float candy = DataManager::user.Candy();
    LevelUp* popup = Popup();
    // Both taps come before any frame runs, so the second meets a popup that is still open.
    popup->CountinueButton_click();
    popup->CountinueButton_click();
    engine().RunFrames(2);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money + 200.0f)
        << "paid once, however often it was tapped";
    EXPECT_FLOAT_EQ(DataManager::user.Candy(), candy + 7.0f);
    EXPECT_EQ(Popup(), nullptr) << "the popup went back to its pool";
}

TEST_F(StatusTest, AGrantWithoutAFlightStillRunsTheGauge) {
    Levels(Enums::Stage::Stage2);
    Star(1, 10);
    Status& gauge = Gauge();
    // 10 + 5 = 15 of 20 points fills 0.75 and stays below the threshold, so no level-up takes part
    // in this run.
    DataManager::user.GetStarPoint(5);
    DataManager::SaveUser_Data(true);
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&gauge] { return gauge._frontbar->fillAmount() >= 0.75f; }))
        << "waited for the front bar: no star is in the air to wait for";
}

TEST_F(StatusTest, AtTheLastLevelAGrantOpensNothing) {
    Levels(Enums::Stage::Stage2);
    // 95 lies past the last threshold of 90, so the fill must stop at 1 and not go above it.
    Star(3, 95);
    Status& gauge = Gauge();
    EXPECT_EQ(gauge._slide_txt->text(), "MAX");
    EXPECT_FLOAT_EQ(gauge._frontbar->fillAmount(), 1.0f);
    Grant(10);
    // Something that must not happen cannot be waited for, so a fixed time passes before the
    // checks.
    engine().RunFor(3.0);
    EXPECT_EQ(DataManager::user.StagePoint(), 95) << "no points past the last level";
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(DataManager::user.StageLevel(), 3);
}

TEST_F(StatusTest, TheLastLevelOfAStagePaysIntoTheNextStage) {
    // 48 + 3 = 51 passes level 2's threshold of 50 and reaches level 3, the last one, whose row
    // pays 300 money.
    LevelUpBy(Enums::Stage::Stage3, 2, 48, 3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DataManager::user.StageLevel(), 3);
    const float here = DataManager::user.StageMoney();
    const float next = DataManager::user.stageMoney().at(3);
    Popup()->CountinueButton_click();
    engine().RunFrames(2);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), here);
    EXPECT_FLOAT_EQ(DataManager::user.stageMoney().at(3), next + 300.0f) << "Stage4's money";
}

TEST_F(StatusTest, OnlyTheLastLevelOfAStageSetsTheMapButtonCallingOnClose) {
    struct Case {
        Enums::Stage stage;
        int level;
        int points;
        int grant;
        bool calls;
    };
    // The first case goes from 48 to 51 points and reaches the last level; the second goes from 16
    // to 26 and reaches only level 2 of 3.
    for (const Case c :
         {Case{Enums::Stage::Stage3, 2, 48, 3, true}, Case{Enums::Stage::Stage2, 1, 16, 10, false}}) {
        auto* hud = platform::GameObject::Create("HUD")->AddComponent<TALMERIX::Component::UI::UIIndicator>();
        hud->_mapBtn =
            platform::GameObject::Create("MapButton")->AddComponent<TALMERIX::Component::UI::UI_MapBTN>();
        LevelUpBy(c.stage, c.level, c.points, c.grant);
        ASSERT_FALSE(HasFatalFailure());
        Popup()->CountinueButton_click();
        ASSERT_TRUE(engine().RunUntil(60 * 3, [] { return Popup() == nullptr; })) << "waited for the close";
        EXPECT_EQ(hud->_mapBtn->newMapOpen, c.calls) << "stage " << static_cast<int>(c.stage);
        // Each case builds its own HUD, so this one is destroyed and a frame runs before the next
        // is created.
        platform::Object::Destroy(&hud->gameObject());
        engine().RunFrames(1);
    }
}

// The popup of a level-up from 16 to 26 points (row 2: 200 money, 7 candy), and a simulated ad network
// whose rewarded video answers as the test says.
class LevelUpVideoTest : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        LevelUpBy(Enums::Stage::Stage2, 1, 16, 10);
        ASSERT_FALSE(HasFatalFailure());
        // The balances are read with the popup open and nothing tapped yet, so ExpectPaid measures
        // the reward alone.
        money_ = DataManager::user.StageMoney();
        candy_ = DataManager::user.Candy();
    }
    void TearDown() override {
        // The ad manager's state is static and would carry over into later tests.
        AdManager::Enable = false;
        AdManager::singleton = {};
        StatusTest::TearDown();
    }
    static testing_support::ScriptedAdapter& Network() { return testing_support::ScriptedAdapter::Install(); }
    // The factor is 0 for nothing paid, 1 for the plain reward and 3 for a watched video, which
    // makes 600 money and 21 candy.
    void ExpectPaid(int factor) {
        EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money_ + 200.0f * static_cast<float>(factor));
        EXPECT_FLOAT_EQ(DataManager::user.Candy(), candy_ + 7.0f * static_cast<float>(factor));
    }

    float money_ = 0;
    float candy_ = 0;
};

TEST_F(LevelUpVideoTest, AWatchedVideoPaysTheRewardThreeTimesOnceAndClosesThePopup) {
    testing_support::ScriptedAdapter& network = Network();
    LevelUp* popup = Popup();
    popup->AD_Click();
    popup->AD_Click();
    popup->CountinueButton_click();
    ASSERT_EQ(network.rewarded.size(), 1u) << "one video, and the other taps do nothing while it runs";
    EXPECT_EQ(network.rewardedPlacements[0], "Levelup_Reword");
    engine().RunFrames(2);
    ExpectPaid(0);
    // The test answers for the network by calling the callback it recorded; until then nothing may
    // be paid.
    network.rewarded[0](AdManager::Code::REWARED);
    ASSERT_TRUE(engine().RunUntil(60 * 3, [] { return Popup() == nullptr; }))
        << "waited for the popup to close";
    ExpectPaid(3);
}

TEST_F(LevelUpVideoTest, AVideoClosedEarlyLeavesThePopupOpenAndItsButtonsWorkAgain) {
    testing_support::ScriptedAdapter& network = Network();
    LevelUp* popup = Popup();
    popup->AD_Click();
    ASSERT_EQ(network.rewarded.size(), 1u);
    // This answer ends the video without a reward, so the claim must be released for the continue
    // button to pay the plain reward below.
    network.rewarded[0](AdManager::Code::NONE);
    engine().RunFrames(30);
    EXPECT_EQ(Popup(), popup);
    EXPECT_FALSE(popup->isClaimed);
    ExpectPaid(0);
    popup->CountinueButton_click();
    engine().RunFrames(2);
    ExpectPaid(1);
}

TEST_F(LevelUpVideoTest, WithoutAVideoReadyNothingIsPaidAndThePopupStaysUnclaimed) {
    // Network() is not called here, so no scripted adapter is there to offer a video.
    LevelUp* popup = Popup();
    popup->AD_Click();
    engine().RunFrames(30);
    EXPECT_EQ(Popup(), popup);
    EXPECT_FALSE(popup->isClaimed);
    ExpectPaid(0);
}

}  // namespace

/*
 * Follows the side panel's candy offer from its slide-in through a tap to the reward or the
 * refusal. Initialize arms the timer, the panel slides in and reaches Show, and only then does a
 * tap count; it moves the state to Use and later to Respawn. The amount comes from the level's
 * candy reward times the row's share, so the fixture fixes both table values before the panel is
 * created.
 */
#include "game/interface/rewards/side/SideRVUI.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/currency/UIMessege.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using State = RVTimer::TimerState;
using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;

// The HUD's side panel, with the first stage's candy row giving 0.5 of a level reward of 25 candy.
class SideRVUITest : public testing_support::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        GameInfo::RvItemSetting["SideCandy1"].GetCandyPercent = 0.5f;
        // The row is the one for the user's current level, so the offer is worth 25 * 0.5 = 12.5
        // candy.
        GameInfo::StageSettingInfo[Enums::Stage::Stage1]
            .LevelInfo[DataManager::user.StageLevel()]
            .RewardCandy = 25;
        platform::GameObject* object = platform::GameObject::Create("SideRV");
        auto* rect = object->AddComponent<platform::RectTransform>();
        // This is the hidden position; sliding in lowers x from 265, which one test uses to catch
        // the panel in motion.
        rect->set_anchoredPosition({265.0f, 0.0f});
        platform::GameObject* label = platform::GameObject::Create("CostText");
        label->transform().SetParent(&object->transform());
        side_ = object->AddComponent<SideRVUI>();
        side_->panel = rect;
        side_->costText = label->AddComponent<platform::TextMeshProUGUI>();
        engine().RunFrames(1);
    }
    SideRVUI& side() { return *side_; }
    // Arms the panel and runs until it has slid in.
    void SlideIn() {
        side().Initialize();
        // A failed ASSERT returns only from this helper, so the calling test would carry on with a
        // panel that is not showing.
        ASSERT_TRUE(engine().RunUntil(60 * 70, [this] { return side()._state == State::Show; }));
    }

    platform::Ref<SideRVUI> side_;
};

TEST_F(SideRVUITest, AFractionalAmountIsShownAndAddedWholeAndFliesItsWholePart) {
    testing_support::ScriptedAdapter& network = Network();
    SlideIn();
    EXPECT_EQ(side().costText->text(), "12.5");
    EXPECT_FLOAT_EQ(side().panel->anchoredPosition().x, side()._visibleX);
    const float candy = DataManager::user.Candy();
    side().OnClick();
    ASSERT_EQ(network.rewarded.size(), 1u);
    EXPECT_EQ(network.rewardedPlacements[0], "RVItemSideCandy1");
    network.rewarded[0](AdManager::Code::REWARED);
    // Waits for any change in candy, then checks the exact sum. The balance gains the full 12.5,
    // while the flight shows 12 icons at its peak.
    ASSERT_TRUE(engine().RunUntil(60 * 2, [candy] { return DataManager::user.Candy() != candy; }));
    EXPECT_FLOAT_EQ(DataManager::user.Candy(), candy + 12.5f);
    EXPECT_EQ(IconsInFlight(60), 12);
}

TEST_F(SideRVUITest, ATapDuringTheSlideInIsIgnored) {
    testing_support::ScriptedAdapter& network = Network();
    side().Initialize();
    // Stops as soon as the panel has left its hidden position, before Show is reached, so the tap
    // lands in the middle of the slide.
    ASSERT_TRUE(engine().RunUntil(60 * 70, [this] { return side().panel->anchoredPosition().x < 265.0f; }));
    side().OnClick();
    EXPECT_TRUE(network.rewarded.empty());
    EXPECT_NE(side()._state, State::Use);
}

TEST_F(SideRVUITest, ATapWithoutAVideoShowsTheToastAndUsesTheShowing) {
    SlideIn();
    // With no network set up the tap cannot play a video, yet it still spends this showing: the
    // timer goes through Use into the post-use wait.
    side().OnClick();
    EXPECT_EQ(side()._state, State::Use);
    EXPECT_FALSE(side()._clickable);
    auto* toast = platform::Object::FindObjectOfType<TALMERIX::Component::UI::UIMessege>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->contextText->text(), LanguageManager::GetLanguageData(17));
    ASSERT_TRUE(engine().RunUntil(60 * 3, [this] { return side()._state == State::Respawn; }));
    EXPECT_FLOAT_EQ(side()._timerCoroutine->duration, static_cast<float>(side()._data->PostUseRespawnTime));
}

TEST_F(SideRVUITest, TheAmountFollowsTheLevelAtEachShowing) {
    side().Initialize();
    EXPECT_FLOAT_EQ(side().GrantCost(), 12.5f);
    // The table changes after Initialize has already worked out 12.5; the next showing must read
    // it again and give 40 * 0.5 = 20.
    GameInfo::StageSettingInfo[Enums::Stage::Stage1].LevelInfo[DataManager::user.StageLevel()].RewardCandy =
        40;
    side().ShowProduction();
    EXPECT_FLOAT_EQ(side().GrantCost(), 20.0f);
}

}  // namespace

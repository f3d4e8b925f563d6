/*
 * Checks the plaza offer that pops up when the avatar walks into a trigger volume, and the income
 * boost behind it. The volume's controller shows or hides a world-space canvas, the handler on
 * that canvas answers the buttons, and the shared AdBuff decides whether the offer may appear. The
 * fixture resets that boost before each test, since its instance is reached globally.
 */
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "game/interface/rewards/AdBuff.h"
#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using TALMERIX::AdBuff;

// The layer of the volumes the avatar walks into.
constexpr int kPlayerTriggerLayer = 15;

// The plaza's volume at (10, 0, 10) under its canvas.
class PlazaTest : public testing_support::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        platform::GameObject* canvasObject = platform::GameObject::Create("PlazaCanvas");
        canvas_ = canvasObject->AddComponent<platform::Canvas>();
        canvas_->set_renderMode(platform::RenderMode::WorldSpace);
        // The canvas starts disabled, so finding it enabled later means the trigger showed it.
        canvas_->set_enabled(false);
        handler_ = canvasObject->AddComponent<MainPlaceRVHandler>();
        handler_->canvas = canvas_;
        platform::GameObject* volume = platform::GameObject::Create("PlazaVolume");
        volume->set_layer(kPlayerTriggerLayer);
        volume->transform().set_position({10, 0, 10});
        auto* box = volume->AddComponent<platform::BoxCollider>();
        box->set_isTrigger(true);
        box->set_size({4, 2, 4});
        trigger_ = volume->AddComponent<MainPlaceTriggerController>();
        // Controller and handler refer to each other and share one canvas; all links are set
        // before the first frame runs.
        trigger_->RVHandler = handler_;
        trigger_->rvCanvas = canvas_;
        handler_->controller = trigger_;
        AdBuff::Instance().InitBuff();
        engine().RunFrames(1);
    }
    bool ShownAfterWalkingIn() {
        // The avatar first goes well outside, because the volume reaches only 2 units from its
        // centre along x and z. That makes each call a fresh entry, even if the previous one left
        // the avatar inside.
        avatar().transform().set_position({-10, 0, -10});
        engine().RunFor(1.0);
        avatar().transform().set_position({10, 0, 10});
        engine().RunFor(1.0);
        return canvas_->enabled();
    }

    platform::Ref<platform::Canvas> canvas_;
    platform::Ref<MainPlaceRVHandler> handler_;
    platform::Ref<MainPlaceTriggerController> trigger_;
};

TEST_F(PlazaTest, EnteringDuringTheBoostOrItsCoolDownShowsNoCanvasAndAfterwardsItPopsUp) {
    AdBuff::Instance().ApplyUpgradeIncome();
    EXPECT_FALSE(ShownAfterWalkingIn()) << "during the boost";
    // Ending the boost starts the cool-down, which still blocks the canvas until it is ended as
    // well.
    AdBuff::Instance().EndBuff();
    EXPECT_FALSE(ShownAfterWalkingIn()) << "during the cool-down";
    AdBuff::Instance().EndCoolDown();
    EXPECT_TRUE(ShownAfterWalkingIn());
    EXPECT_FLOAT_EQ(canvas_->transform().localScale().x, 0.0065f);
    avatar().transform().set_position({-10, 0, -10});
    engine().RunFor(1.0);
    EXPECT_FALSE(canvas_->enabled()) << "it shrinks away when the avatar leaves";
}

TEST_F(PlazaTest, AMoneyShareOf29DoublesAServiceOf50) {
    // The share 2.9 is cut to the whole factor 2, not rounded to 3, so 50 becomes 100; once the
    // boost ends the factor is 1 again.
    TALMERIX::GameInfo::RvItemSetting["MainPlace"].GetMoneyPercent = 2.9f;
    AdBuff::Instance().ApplyUpgradeIncome();
    EXPECT_EQ(AdBuff::Instance().BuffAmount, 2);
    EXPECT_EQ(50 * AdBuff::IncomeFactor(), 100);
    AdBuff::Instance().EndBuff();
    EXPECT_EQ(50 * AdBuff::IncomeFactor(), 50);
}

TEST_F(PlazaTest, WithoutAVideoReadyThePressIsRefusedAndTheButtonsRespondAgain) {
    ASSERT_TRUE(ShownAfterWalkingIn());
    // Network was not called, so no video is ready. The flag is raised by hand to show that a
    // refused press clears it and leaves no reward pending.
    handler_->isClicked = true;
    handler_->OnClickBuffButton();
    engine().RunFrames(2);
    EXPECT_FALSE(handler_->isClicked) << "the check runs again";
    EXPECT_EQ(AdBuff::Instance().RvList, MainPlaceRvList::None);
}

}  // namespace

/*
 * Presses the buttons of a single shop card and follows the effects into the user record, the
 * avatar, the preview and the card's own widgets. Buying works on the centred card, so the
 * purchase tests open the shop, centre the card and then press; selecting needs no centring.
 * Videos go through a scripted ad network that stores the reward callbacks until the test answers
 * them. Most checks use one skin, whose row, record and tickets are set before Open so that the
 * opened card already reflects them.
 */
#include "game/interface/skins/shop/UIShopContents.h"

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "game/characters/avatar/Player.h"
#include "tests/framework/ads/ScriptedAdapter.h"
#include "tests/game/interface/skins/shop/ShopFixture.h"

namespace {

using Orrivane::Ads::AdManager;
using TALMERIX::GameInfo;

// Skin 3 of the shipped table: 40 pass tickets or 5 videos from Stage2, +10 avatar speed.
constexpr int kMagician = 3;

class UIShopContentsTest : public testing_support::ShopTest {
protected:
    void TearDown() override {
        // The ad manager's state is static. Without this reset the scripted network of one test
        // would still be installed in the next.
        AdManager::Enable = false;
        AdManager::singleton = {};
        ShopTest::TearDown();
    }
    // Installed by the tests that watch videos, not by SetUp, so the other tests run without a
    // network.
    static testing_support::ScriptedAdapter& Network() { return testing_support::ScriptedAdapter::Install(); }
    // Watches one video through the video button of the centred card, answered with a reward.
    void WatchVideo(testing_support::ScriptedAdapter& network, UIShopContents& card) {
        // The network keeps the callbacks of earlier videos, so a new request shows as growth by
        // one: from 0 to 1 on the first call, from 1 to 2 on the second.
        const std::size_t before = network.rewarded.size();
        card.PushBuyOnVideo();
        // Stops before back() is used on a list that may be empty.
        ASSERT_EQ(network.rewarded.size(), before + 1) << "the video button asked for no video";
        EXPECT_EQ(network.rewardedPlacements.back(), "Player_Skin_Purchased");
        // The reward takes effect when the test calls the stored callback, not at the press. The
        // frames after it let the follow-up steps finish before labels and records are read.
        network.rewarded.back()(AdManager::Code::REWARED);
        engine().RunFrames(2);
    }
    std::string PriceLabel(int skin) { return CardOf(skin).costPassTicketBTNText->text(); }
    std::string VideoLabel(int skin) { return CardOf(skin).costVideoBTNText->text(); }
};

TEST_F(UIShopContentsTest, APassTicketPurchaseOwnsTheSkinTakesTheTicketsAndKeepsTheWornSkin) {
    // 50 tickets less the price of 40 leave 10. The balance is set before Open because the ticket
    // button's state depends on it.
    DataManager::user.set_PassTicket(50);
    Open(Enums::Stage::Stage2);
    const int worn = DataManager::user.currentSkinNum;
    Centre(kMagician);

    CardOf(kMagician).PushBuyOnPassTicket();

    EXPECT_FALSE(Record(kMagician).isLocked);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 10.0f);
    EXPECT_EQ(DataManager::user.currentSkinNum, worn) << "buying wore the skin";
    // Owning a skin swaps the two groups: the select group appears and the buy group goes.
    EXPECT_TRUE(CardOf(kMagician).selectBTNTrf->activeSelf()) << "the bought card shows no select button";
    EXPECT_FALSE(CardOf(kMagician).buyBTNTrf->activeSelf());
}

TEST_F(UIShopContentsTest, TooFewPassTicketsBuyNothing) {
    // One ticket below the price of 40, the closest balance that must fail.
    DataManager::user.set_PassTicket(39);
    Open(Enums::Stage::Stage2);
    Centre(kMagician);
    EXPECT_FALSE(CardOf(kMagician).buyPassTicketBTN->interactable());
    // The direct call bypasses the disabled button, so this shows that the purchase checks the
    // balance itself and does not rely on the button being inert.
    CardOf(kMagician).PushBuyOnPassTicket();
    EXPECT_TRUE(Record(kMagician).isLocked);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 39.0f);
}

// A press on the buy button of a card that is not centred only brings the card to the middle.
TEST_F(UIShopContentsTest, ABuyPressOnAnOffCentreCardOnlyCentresIt) {
    DataManager::user.set_PassTicket(50);
    Open(Enums::Stage::Stage2);
    // If the card already stood in the middle, the press would buy and the test would prove
    // nothing about off-centre cards.
    ASSERT_NE(shop_->center, kMagician);
    CardOf(kMagician).PushBuyOnPassTicket();
    EXPECT_TRUE(Record(kMagician).isLocked);
    engine().RunFrames(2);
    EXPECT_EQ(shop_->center, kMagician);
}

TEST_F(UIShopContentsTest, SelectingAnOwnedSkinWearsItDressesTheAvatarAndRaisesItsSpeed) {
    Record(kMagician).isLocked = false;
    Open(Enums::Stage::Stage2);
    const float before = avatar().movingSpeed();

    // No Centre call comes first: unlike buying, selecting acts on a card wherever it stands in
    // the carousel.
    CardOf(kMagician).PushSelectBTN();

    EXPECT_EQ(DataManager::user.currentSkinNum, kMagician);
    EXPECT_EQ(WornModel(), GameInfo::skinPackageDatas.at(kMagician).skinCode);
    EXPECT_NEAR(avatar().movingSpeed() - before, 0.1f, 1e-4f) << "a +10 speed skin adds a tenth to the speed";
    EXPECT_TRUE(CardOf(kMagician).selectIcon->activeSelf());
    // The shop's remembered selection has to move together with the visible mark.
    EXPECT_EQ(shop_->prevSelected.Get(), &CardOf(kMagician));
}

TEST_F(UIShopContentsTest, SelectingALockedSkinOnlyPreviewsIt) {
    Open(Enums::Stage::Stage2);
    const int worn = DataManager::user.currentSkinNum;
    const std::string model = WornModel();

    CardOf(kMagician).PushSelectBTN();

    EXPECT_EQ(DataManager::user.currentSkinNum, worn);
    EXPECT_EQ(WornModel(), model);
    // Opening the shop already puts one model into the holder, so a count of one means that the
    // preview replaced the earlier model instead of being added beside it. It also guards
    // GetChild(0).
    ASSERT_EQ(shop_->skinTrf->childCount(), 1);
    EXPECT_EQ(shop_->skinTrf->GetChild(0)->gameObject().layer(), platform::LayerMask::NameToLayer("3DCam"))
        << "the preview model is not on the preview camera's layer";
}

// The card's main picture, when bound, wears owned skins only: a locked skin is previewed and the worn skin
// stays.
TEST_F(UIShopContentsTest, TheMainPictureWearsOwnedSkinsOnly) {
    Open(Enums::Stage::Stage2);
    const int worn = DataManager::user.currentSkinNum;
    CardOf(kMagician).PushContentMainUIBTN();
    EXPECT_EQ(DataManager::user.currentSkinNum, worn) << "a locked skin became the current skin";

    // The record changes while the shop is open and the second press obeys it, so ownership is
    // read at the press and not remembered from the opening.
    Record(kMagician).isLocked = false;
    CardOf(kMagician).PushContentMainUIBTN();
    EXPECT_EQ(DataManager::user.currentSkinNum, kMagician);
}

// 4 videos or 20 tickets: "0/4" at 20, "3/4" at 11 after three videos, and the fourth video buys.
TEST_F(UIShopContentsTest, EachVideoLowersThePriceAndTheLastOneBuys) {
    // A reference into the live table, so the edits must come before Open to reach the labels. The
    // fixture restores the row afterwards.
    TALMERIX::DB::PlayerSkinData& skin = GameInfo::skinPackageDatas.at(kMagician);
    skin.costVideo = 4;
    skin.costPassTicket = 20;
    Open(Enums::Stage::Stage2);
    Centre(kMagician);
    EXPECT_EQ(VideoLabel(kMagician), "0/4");
    EXPECT_EQ(PriceLabel(kMagician), "20");

    testing_support::ScriptedAdapter& network = Network();
    for (int i = 0; i < 3; ++i) {
        WatchVideo(network, CardOf(kMagician));
    }
    EXPECT_EQ(VideoLabel(kMagician), "3/4");
    EXPECT_EQ(PriceLabel(kMagician), "11");
    EXPECT_TRUE(Record(kMagician).isLocked);

    WatchVideo(network, CardOf(kMagician));
    EXPECT_FALSE(Record(kMagician).isLocked);
    // The purchase also sets the video count back to 0 rather than leaving it at 4.
    EXPECT_EQ(Record(kMagician).currentVideoCount, 0);
}

TEST_F(UIShopContentsTest, APriceLoweredPastZeroCostsNothing) {
    TALMERIX::DB::PlayerSkinData& skin = GameInfo::skinPackageDatas.at(kMagician);
    skin.costPassTicket = 5;
    // Two videos take 6 off a price of 5. The raw result of -1 would raise the balance if it were
    // subtracted, so both the label and the payment must use the clamped 0.
    Record(kMagician).currentVideoCount = 2;
    DataManager::user.set_PassTicket(0);
    Open(Enums::Stage::Stage2);
    Centre(kMagician);
    EXPECT_EQ(PriceLabel(kMagician), "0");
    CardOf(kMagician).PushBuyOnPassTicket();
    EXPECT_FALSE(Record(kMagician).isLocked);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0.0f) << "a clamped price must not add tickets";
}

TEST_F(UIShopContentsTest, AVideoWithoutRewardChangesNothing) {
    Open(Enums::Stage::Stage2);
    Centre(kMagician);
    testing_support::ScriptedAdapter& network = Network();
    CardOf(kMagician).PushBuyOnVideo();
    ASSERT_EQ(network.rewarded.size(), 1u);
    // The network does answer here, but with a code that grants nothing, so the count must depend
    // on the code and not on the callback having been called.
    network.rewarded[0](AdManager::Code::NONE);
    engine().RunFrames(2);
    EXPECT_EQ(Record(kMagician).currentVideoCount, 0);
}

TEST_F(UIShopContentsTest, BeforeItsStageASkinsBuyButtonsAreInertAndItsStageShows) {
    // Stage1 lies one stage before the Stage2 this skin asks for, so all three ways of buying are
    // closed together and the label names the missing stage.
    Open(Enums::Stage::Stage1);
    UIShopContents& card = CardOf(kMagician);
    EXPECT_FALSE(card.buyMoneyBTN->interactable());
    EXPECT_FALSE(card.buyPassTicketBTN->interactable());
    EXPECT_FALSE(card.buyVideoBTN->interactable());
    EXPECT_TRUE(card.requireText->gameObject().activeSelf());
    EXPECT_EQ(card.requireText->text(), "STAGE 2");
}

}  // namespace

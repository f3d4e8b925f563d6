/*
 * Checks the shop as a whole: what opening sets up, which skins become owned without a purchase,
 * and what closing hands back to the rest of the game. Most tests go through Open, which
 * initialises the cards and centres the worn skin's card, and then read the shop, its swiper or
 * the static game state. The mute state and the social popup's flag live outside the shop, so the
 * fixture resets them after each test.
 */
#include "game/interface/skins/shop/UIShop.h"

#include <gtest/gtest.h>

#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/popups/SnsPopUp.h"
#include "platform/physics/LayerMask.h"
#include "tests/game/interface/skins/shop/ShopFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Sound::SoundManager;

class UIShopTest : public testing_support::ShopTest {
protected:
    void TearDown() override {
        // Both values are static or held by a singleton and would carry over into later tests, so
        // they are reset before the shop's own teardown.
        SoundManager::Instance().set_IsSFXMute(false);
        SnsPopUp::isSnsPopupwait = true;
        ShopTest::TearDown();
    }
};

TEST_F(UIShopTest, OpeningInitialisesOneCardPerSkinInSkinOrderAndCentresTheWornOne) {
    DataManager::user.currentSkinNum = 0;
    Open(Enums::Stage::Stage1);
    ASSERT_EQ(shop_->contentsList.size(), GameInfo::skinPackageDatas.size());
    for (std::size_t i = 0; i < shop_->contentsList.size(); ++i) {
        // A card's num is its position in the list, which ties the carousel's index to the skin
        // number.
        EXPECT_EQ(shop_->contentsList[i]->num, static_cast<int>(i));
    }
    EXPECT_EQ(shop_->center, 0);
    EXPECT_EQ(shop_->prevSelected.Get(), &CardOf(0));
    ASSERT_EQ(swiper_->pos.size(), shop_->contentsList.size());
}

// A skin row whose number is not a number is logged and skipped; the other cards open as usual.
TEST_F(UIShopTest, ARowWithoutANumberSkipsItsCardOnly) {
    // The row's number is a string, so text that cannot be parsed is possible. The map key stays
    // 2, and the card is still found under it.
    GameInfo::skinPackageDatas.at(2).num = "two";
    DataManager::user.currentSkinNum = 0;
    Open(Enums::Stage::Stage1);
    EXPECT_NE(CardOf(2).num, 2);
    // Cards 3 and 8 come after the bad row, so their numbers show that initialising went on past
    // it.
    EXPECT_EQ(CardOf(3).num, 3);
    EXPECT_EQ(CardOf(8).num, 8);
    EXPECT_EQ(CardOf(3).requireText->text(), "STAGE 2");
}

// Skins that cost neither tickets nor videos are owned from their stage on, whatever their money price.
TEST_F(UIShopTest, FreeSkinsOfReachedStagesAreOwned) {
    // Everything is locked first, so a skin found unlocked afterwards was unlocked by the call
    // under test.
    for (auto& skin : DataManager::user.userHasSkinList) {
        skin.isLocked = true;
    }
    DataManager::user.progressStage = Enums::Stage::Stage2;
    // A static call on the user record: the shop need not be open for these skins to become owned.
    UIShop::SetStageFreeSkins();
    EXPECT_FALSE(Record(1).isLocked) << "skin 1 costs only money and its stage is reached";
    EXPECT_FALSE(Record(2).isLocked);
    EXPECT_TRUE(Record(3).isLocked) << "skin 3 costs tickets or videos";
    EXPECT_TRUE(Record(7).isLocked);
}

TEST_F(UIShopTest, TheShopMutesEffectsWhileOpenAndRestoresTheMuteStateOnClose) {
    // The run that starts muted matters as much as the other: a close that simply switched effects
    // on would pass for false and fail for true.
    for (const bool mutedBefore : {false, true}) {
        SoundManager::Instance().set_IsSFXMute(mutedBefore);
        Open(Enums::Stage::Stage1);
        EXPECT_TRUE(SoundManager::Instance().IsSFXMute()) << "effects play while the shop is open";
        shop_->gameObject().SetActive(true);
        shop_->PushCancelBTN();
        EXPECT_EQ(SoundManager::Instance().IsSFXMute(), mutedBefore);
    }
}

TEST_F(UIShopTest, ClosingLetsTheTutorialAndTheSocialPopupGoOn) {
    auto* director =
        platform::GameObject::Create("ProductionManager")->AddComponent<TALMERIX::ProductionManager>();
    // Both flags start out false, so finding them true at the end cannot be left over from before
    // the shop was opened.
    director->tutorialPlay = false;
    SnsPopUp::isSnsPopupwait = false;
    Open(Enums::Stage::Stage1);
    shop_->PushCancelBTN();
    EXPECT_TRUE(director->tutorialPlay);
    EXPECT_TRUE(SnsPopUp::isSnsPopupwait);
}

// The preview camera sees only the preview layer and draws into the texture the preview picture shows.
TEST_F(UIShopTest, ThePreviewCameraDrawsThePreviewLayerIntoThePicture) {
    auto* camera = testing_support::ShopTest::Child(shop_->gameObject(), "PreviewCamera")
                       ->AddComponent<platform::Camera>();
    auto* picture =
        testing_support::ShopTest::Child(shop_->gameObject(), "Preview")->AddComponent<platform::RawImage>();
    camera->set_backgroundColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The fixture leaves the camera and the picture unbound, so they are bound here before Open,
    // which connects them. The other tests open the shop without either.
    shop_->previewCamera = camera;
    shop_->previewImage = picture;
    Open(Enums::Stage::Stage1);

    // The mask is compared as a whole, not tested for one bit, so a camera that also saw other
    // layers would fail.
    EXPECT_EQ(camera->cullingMask(), 1 << platform::LayerMask::NameToLayer("3DCam"));
    ASSERT_NE(camera->targetTexture(), nullptr);
    // Camera and picture must share the same texture object; otherwise the picture would not show
    // what the camera draws.
    EXPECT_EQ(picture->renderTexture(), camera->targetTexture());
    EXPECT_TRUE(camera->targetTexture()->IsCreated()) << "the camera drew nothing into its texture";
    ASSERT_EQ(shop_->skinTrf->childCount(), 1);
    // The model's own layer is checked against the mask, because a correct mask shows nothing if
    // the model sits on another layer.
    EXPECT_TRUE(camera->cullingMask() & (1 << shop_->skinTrf->GetChild(0)->gameObject().layer()));
}

TEST_F(UIShopTest, TheArrowsStepTheCentreWithinTheCards) {
    DataManager::user.currentSkinNum = 0;
    Open(Enums::Stage::Stage1);
    // Skin 0 is the leftmost card, so a step back has nowhere to go and the centre must stay at 0.
    // The step forward then shows that the refused one left nothing behind.
    shop_->PrevBTNPush();
    engine().RunFrames(3);
    EXPECT_EQ(shop_->center, 0);
    shop_->NextBTNPush();
    engine().RunFrames(3);
    EXPECT_EQ(shop_->center, 1);
}

}  // namespace

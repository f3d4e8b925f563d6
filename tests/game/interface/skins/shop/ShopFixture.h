/*
 * Builds a working skin shop from bare game objects, so that tests can drive the shop, its
 * carousel and its cards without a scene. SetUp wires the references by hand and makes a card for
 * each row of the skin table. A test then edits rows or the user record, calls Open, and brings a
 * card to the middle with Centre before it presses a buy button. The skin table, the user record
 * and the skin stats are static and shared with the game code, so edits made before Open are what
 * the shop shows, and TearDown puts the table and the stats back.
 */
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/skins/UserSkinStat.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/skins/shop/UIShopContents.h"
#include "game/interface/skins/shop/UIShopSwiper.h"
#include "game/interface/skins/shop/UIShopTouchCam.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "tests/support/AvatarFixture.h"

namespace testing_support {

// The shipped skin table and an avatar, with a skin shop built as its pooled popup holds it: a carousel
// content with one card per skin (labels, buy buttons and worn-skin marks), a scrollbar and a preview
// holder. Skin rows a test changes are put back afterwards.
class ShopTest : public AvatarTest {
protected:
    using UIShop = TALMERIX::UI::UIShop;
    using UIShopContents = TALMERIX::UI::UIShopContents;
    using UIShopSwiper = TALMERIX::UI::UIShopSwiper;
    using DataManager = TALMERIX::DB::DataManager;

    void SetUp() override {
        AvatarTest::SetUp();
        // A full copy, taken before a test can touch the table, because tests edit rows in place
        // through references.
        savedSkins_ = TALMERIX::GameInfo::skinPackageDatas;
        // The stats are static, so a bonus set by an earlier test would otherwise still count in
        // this one.
        UserSkinStat::data.reset();
        platform::GameObject* popup = platform::GameObject::Create("UIShop");
        shop_ = popup->AddComponent<UIShop>();
        platform::GameObject* content = Child(*popup, "Content");
        swiper_ = content->AddComponent<UIShopSwiper>();
        // Shop and swiper hold each other; no scene links them here, so both directions are set by
        // hand.
        swiper_->shop = shop_;
        swiper_->scrollbar = Child(*popup, "Scrollbar")->AddComponent<platform::Scrollbar>();
        shop_->swiper = swiper_;
        shop_->contentsTrf = &content->transform();
        shop_->skinTrf = &Child(*popup, "SkinPreview")->transform();
        shop_->touchCam = Child(*popup, "TouchCam")->AddComponent<TALMERIX::UI::UIShopTouchCam>();
        // The table is an ordered map, so cards are created in ascending skin number. While the
        // keys run from 0 without gaps, a card's child index, its place in contentsList and its
        // skin number agree, and Centre relies on this when it compares the shop's centre with a
        // skin number.
        for (const auto& [key, skin] : TALMERIX::GameInfo::skinPackageDatas) {
            UIShopContents* card = Card(*content);
            shop_->contentsList.emplace_back(card);
            shop_->uiShopContentsDic[key] = card;
        }
    }
    void TearDown() override {
        TALMERIX::GameInfo::skinPackageDatas = savedSkins_;
        UserSkinStat::data.reset();
        AvatarTest::TearDown();
    }

    static platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent.transform());
        return child;
    }
    // The price labels and buttons are direct children of the card and not of BuyGroup. Hiding
    // BuyGroup therefore leaves their own active flags alone, and a test that asks whether buying
    // is offered has to look at buyBTNTrf itself.
    static UIShopContents* Card(platform::GameObject& content) {
        platform::GameObject* object = Child(content, "UIShopContents");
        UIShopContents* card = object->AddComponent<UIShopContents>();
        const auto label = [&](const char* name) {
            return Child(*object, name)->AddComponent<platform::TextMeshProUGUI>();
        };
        const auto button = [&](const char* name) {
            return Child(*object, name)->AddComponent<platform::Button>();
        };
        card->costPassTicketBTNText = label("PassTicketPrice");
        card->costVideoBTNText = label("VideoProgress");
        card->requireText = label("Require");
        card->buyMoneyBTN = button("BuyMoney");
        card->buyPassTicketBTN = button("BuyPassTicket");
        card->buyVideoBTN = button("BuyVideo");
        card->selectIcon = Child(*object, "SelectIcon");
        card->buyBTNTrf = Child(*object, "BuyGroup");
        card->selectBTNTrf = Child(*object, "SelectGroup");
        return card;
    }

    // Opens the shop with the furthest stage at `progress`, and lets its one-frame steps run.
    void Open(Enums::Stage progress) {
        // The stage goes in before Initialize because the buy buttons and the required-stage label
        // of the opened cards depend on it.
        DataManager::user.progressStage = progress;
        shop_->Initialize();
        engine().RunFrames(2);
    }
    UIShopContents& CardOf(int skin) { return *shop_->uiShopContentsDic.at(skin); }
    // Returns the live record, not a copy: writing to it changes what the user owns. The list is
    // indexed by the skin number itself.
    static TALMERIX::DB::User::UserSkinData& Record(int skin) {
        return DataManager::user.userHasSkinList.at(static_cast<std::size_t>(skin));
    }
    // Centres `skin`'s card and waits for the carousel's frame.
    void Centre(int skin) {
        shop_->SetScrollPosition(skin);
        engine().RunFrames(2);
        // A fatal assertion leaves this helper only. The calling test carries on, so a card that
        // never arrived can cause further failures after this one.
        ASSERT_EQ(shop_->center, skin) << "waited for the card to be centred";
    }
    // The pool key of the avatar's worn model.
    std::string WornModel() { return avatar().anim ? avatar().anim->gameObject().name() : std::string(); }

    // Plain pointers that own nothing: the component belongs to the popup object that SetUp
    // creates anew for each test.
    UIShop* shop_ = nullptr;
    UIShopSwiper* swiper_ = nullptr;

private:
    std::map<int, TALMERIX::DB::PlayerSkinData> savedSkins_;
};

}  // namespace testing_support

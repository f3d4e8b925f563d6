/*
 * Takes the item shop from the object pool and checks its cards, from the prices and package lines
 * they show to a purchase that ends in saved user data. SetUp has to put types, template files,
 * product rows and language in place before the pool loads, and the shop is initialised after
 * that. Tests then reach a card through its product value and read its texts and button. The user,
 * language, tables and ad-removal flag are shared state, which TearDown resets.
 */
#include "game/interface/shop/UIItemShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/User.h"
#include "framework/purchases/PurchaseHelper.h"
#include "framework/ui/loading/SimpleLoading.h"
#include "game/data/boot/DataManager.h"
#include "game/data/boot/DataTypes.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/shop/UIItemShopContents.h"
#include "game/interface/shop/UIItemShopDiscount.h"
#include "game/interface/shop/UIItemShopPackageContents.h"
#include "platform/core/objects/GameObject.h"
#include "tests/framework/purchases/PurchaseFixture.h"
#include "tests/support/TableText.h"

namespace TALMERIX {
namespace {

using DB::DataManager;
using Orrivane::LaunchOps::IAP_v2::EProductName;

// Each name serves as the file name of a template, and the first is also the name under which the
// shop is taken from the pool.
constexpr const char* kShopTemplates[] = {"UIItemShop", "UIItemShopContent", "UIItemShopSetContent",
                                          "UIItemShopPackageSetContent", "UIItemShopPackageContent"};

// The shipped shop templates in the pool, the shipped product rows and catalogue, English texts, and the
// shop built once.
class UIItemShopTest : public testing_support::PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        DataTypes::Register();
        InterfaceTypes::Register();
        CopyShipped("Resources/Pools/Loading/LoadingScreen.json");
        for (const char* name : kShopTemplates) {
            CopyShipped(std::string("Resources/Pools/UI/") + name + ".json");
        }
        // The product rows must be loaded before Init, which builds the cards.
        GameInfo::SetSetting(
            CSVParse::testing::ParseTable(Shipped("StreamingAssets/StageData/IAP.csv"), "IAP"), CSV::IAP);
        // The expected texts, such as "10% bonus" and "No Ads", are the English ones.
        LanguageManager::Lang = Language::_ENG;
        DataManager::user = DB::User();
        DataManager::user.stageMoney();
        Orrivane::Core::User::Init(true);
        Orrivane::LaunchOps::IAP_v2::PurchaseHelper::InitCurrencyCode(nullptr, false);
        auto load = ObjectPool::Instance().LoadPool();
        // Loading spreads over engine steps, so the engine is run until it completes. The limit
        // turns a load that never ends into a failure, and a fatal failure here keeps the test
        // body from running on a null shop.
        ASSERT_TRUE(engine().RunUntil(600, [&load] { return load.IsCompleted(); })) << "waited for the pool";
        platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("UIItemShop");
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
        shop_ = object->GetComponent<UIItemShop>();
        shop_->Init();
    }
    void TearDown() override {
        // The flag is cleared before it is saved, so the saved state holds the cleared value too.
        Orrivane::Core::User::set_NoAds(false);
        Orrivane::Core::User::Save();
        LanguageManager::Lang = Language::_KOR;
        DataManager::user = DB::User();
        GameInfo::Clear();
        PurchaseFixture::TearDown();
    }
    // Cards lie in the order of the product values, which start at 1, so value 1 is at index 0. A
    // value of 0 would wrap to a huge index, which at() rejects with an exception.
    UIItemShopContents& Card(EProductName product) {
        return *shop_->contents.at(static_cast<std::size_t>(product) - 1);
    }
    // The texts of a package card's content lines, in order.
    std::vector<std::string> Lines(EProductName product) {
        std::vector<std::string> lines;
        for (auto* line : Card(product)
                              .packageContentsTrf->gameObject()
                              .GetComponentsInChildren<UIItemShopPackageContents>()) {
            lines.push_back(line->text->text());
        }
        return lines;
    }

    UIItemShop* shop_ = nullptr;
};

// Every product gets its card with its price; NoAds stays hidden behind NoAds2 and its discount.
TEST_F(UIItemShopTest, EveryProductHasItsCardAndPrice) {
    // A fatal check, because Card indexes into this list in the lines below.
    ASSERT_EQ(shop_->contents.size(), 11u);
    EXPECT_FALSE(Card(EProductName::NoAds).gameObject().activeSelf());
    EXPECT_TRUE(Card(EProductName::NoAds2).gameObject().activeSelf());
    EXPECT_EQ(Card(EProductName::PassTicketTier1).titleText->text(), "100");
    EXPECT_EQ(Card(EProductName::PassTicketTier1).costText->text(), "$ 1.99");
    EXPECT_EQ(Card(EProductName::PassTicketTier2).percentText->text(), "10% bonus");
    EXPECT_EQ(Card(EProductName::PassTicketTier1).percentText->text(), "");
    auto* badge = Card(EProductName::NoAds2).gameObject().GetComponentInChildren<UIItemShopDiscount>(true);
    ASSERT_NE(badge, nullptr);
    // DiscountPercent gives the same 28 for 6.99 against 4.99: 2.00 / 6.99 is about 28.6%, cut
    // down to a whole number instead of rounded to 29.
    EXPECT_EQ(badge->discountPercentText->text(), "28%");
    EXPECT_EQ(badge->originPriceText->text(), "$6.99");
    EXPECT_EQ(shop_->specialContents.size(), 5u);
}

// Package cards list their contents: the unicorn, the tickets, the money and the ad removal.
TEST_F(UIItemShopTest, PackagesListTheirContents) {
    // The amount of 1000 is written out because only amounts above it are shortened, as the 50K
    // beside it is.
    EXPECT_EQ(Lines(EProductName::PremiumPack),
              (std::vector<std::string>{"Unicorn", "1000", "50K", "No Ads"}));
    EXPECT_EQ(Lines(EProductName::StarterPack), (std::vector<std::string>{"10K", "No Ads"}));
}

// A tier bought from its card grants its tickets, saves, and the card stays buyable.
TEST_F(UIItemShopTest, ABoughtTierGrantsItsTicketsAndStaysBuyable) {
    StartStore();
    Card(EProductName::PassTicketTier3).PushBuyingBTN();
    // The grant does not arrive inside the button call, so the engine runs until tickets appear.
    ASSERT_TRUE(engine().RunUntil(600, [] { return DataManager::user.PassTicket() > 0; }))
        << "waited for the grant";
    // SetUp gave the user a fresh record, so the 500 comes from this purchase alone.
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 500.0f);
    EXPECT_TRUE(Card(EProductName::PassTicketTier3).buyBtn->interactable());
    EXPECT_EQ(Card(EProductName::PassTicketTier3).costText->text(), "$ 6.99");
    DB::User saved;
    // Reading into a separate record shows that the grant reached storage and not just the user in
    // memory.
    LocalDatabase::GetData("User", saved);
    EXPECT_FLOAT_EQ(saved.PassTicket(), 500.0f);
    EXPECT_FALSE(Orrivane::Util::SimpleLoading::IsVisiblePartsOfScreen());
}

// Ad removal marks every ad-removal offer and package sold out and shows the sold-out panel in their place.
TEST_F(UIItemShopTest, AdRemovalSellsOutTheOffers) {
    EXPECT_FALSE(shop_->subSpecialSoldOutTrf->gameObject().activeSelf());
    // Called directly, with no purchase and no change to the user's ad-removal flag, so the test
    // covers the redraw alone.
    shop_->SpecialPackUpdate();
    for (const auto& card : shop_->specialContents) {
        EXPECT_EQ(card->costText->text(), UIItemShopContents::kSoldOut);
        EXPECT_FALSE(card->buyBtn->interactable());
    }
    // The panel and the offers swap places: one is shown exactly when the other is hidden.
    EXPECT_TRUE(shop_->subSpecialSoldOutTrf->gameObject().activeSelf());
    EXPECT_FALSE(shop_->subSpecialContentsTrf->gameObject().activeSelf());
    // Ticket tiers are not among the special cards, so their price has to survive the update.
    EXPECT_EQ(Card(EProductName::PassTicketTier1).costText->text(), "$ 1.99");
}

}  // namespace
}  // namespace TALMERIX

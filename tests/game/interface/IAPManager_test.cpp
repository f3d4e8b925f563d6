#include "game/interface/IAPManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ads/AdsHelper.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/User.h"
#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "platform/services/StateFile.h"
#include "platform/services/store/SimulatedStore.h"
#include "platform/services/store/StorePurchase.h"
#include "tests/framework/purchases/PurchaseFixture.h"
#include "tests/support/TableText.h"

namespace TALMERIX {
namespace {

using DB::DataManager;
using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Stage = Enums::Stage;
using testing::ElementsAre;

// The shipped product rows, the store of the purchases' fixture, a fresh player record and profile.
class IAPManagerTest : public testing_support::PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        GameInfo::SetSetting(
            CSVParse::testing::ParseTable(Shipped("StreamingAssets/StageData/IAP.csv"), "IAP"), CSV::IAP);
        DataManager::user = DB::User();
        DataManager::user.stageMoney();
        Orrivane::Core::User::Init(true);
        Orrivane::Core::User::RefreshNoAds = [this] { ++refreshed; };
    }
    void TearDown() override {
        Orrivane::Core::User::RefreshNoAds = nullptr;
        Orrivane::Core::User::set_NoAds(false);
        Orrivane::Core::User::Save();
        DataManager::user = DB::User();
        GameInfo::Clear();
        PurchaseFixture::TearDown();
    }
    // The money of a stage.
    static float MoneyOf(Stage stage) {
        return DataManager::user.stageMoney().at(static_cast<std::size_t>(stage));
    }
    // The saved player record, as the next start reads it.
    static DB::User SavedUser() {
        DB::User saved;
        EXPECT_NE(LocalDatabase::GetData("User", saved), LocalDatabase::Source::New)
            << "a saved player record";
        return saved;
    }
    // Buys as the shop does: grants on Success and saves in every case; answers the results heard.
    std::vector<EBuyResult> BuyAndGrant(EProductName product) {
        auto answers = std::make_shared<std::vector<EBuyResult>>();
        IAPManager::Buy(product, [answers, product](EBuyResult result) {
            answers->push_back(result);
            if (result == EBuyResult::Success) {
                IAPManager::Grant(product);
            }
            DataManager::SaveUser_Data(false);
        });
        EXPECT_TRUE(engine().RunUntil(600, [&answers] { return !answers->empty(); }))
            << "waited for the answer";
        engine().RunFrames(120);
        return *answers;
    }

    int refreshed = 0;
};

// What each product grants, from its shipped row.
TEST_F(IAPManagerTest, EachProductGrantsWhatItsRowGives) {
    struct Case {
        EProductName product;
        float tickets;
        float money;
        bool noAds;
        bool ride;
    };
    for (const Case& c : {Case{EProductName::StarterPack, 0, 10000, true, false},
                          Case{EProductName::NoAdsPack, 300, 20000, true, false},
                          Case{EProductName::PremiumPack, 1000, 50000, true, true},
                          Case{EProductName::PassTicketTier3, 500, 0, false, false},
                          Case{EProductName::NoAds2, 0, 0, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.product));
        DataManager::user = DB::User();
        Orrivane::Core::User::set_NoAds(false);
        EXPECT_TRUE(IAPManager::Grant(c.product));
        EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), c.tickets);
        EXPECT_FLOAT_EQ(MoneyOf(Stage::Stage1), c.money);
        EXPECT_EQ(Orrivane::Core::User::NoAds(), c.noAds);
        EXPECT_EQ(DataManager::user.premiumIAP, c.ride);
    }
    EXPECT_FALSE(IAPManager::Grant(EProductName::Unknown));
}

// Bought money goes to the furthest stage reached, whichever stage is played.
TEST_F(IAPManagerTest, BoughtMoneyGoesToTheFurthestStage) {
    DataManager::user.SelectedStage = Stage::Stage1;
    DataManager::user.progressStage = Stage::Stage3;
    IAPManager::GetMoney(EProductName::StarterPack);
    EXPECT_FLOAT_EQ(MoneyOf(Stage::Stage3), 10000);
    EXPECT_FLOAT_EQ(MoneyOf(Stage::Stage1), 0);
}

// Ad removal saves the profile, fires one refresh for a change, and the interstitials skip from then on.
TEST_F(IAPManagerTest, RemovingAdsTwiceRefreshesOnceAndSavesTheProfile) {
    IAPManager::RemoveAD();
    IAPManager::RemoveAD();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Orrivane::LaunchOps::Ads::AdsHelper::Interstitial::HasNoAds());
    EXPECT_FALSE(Orrivane::LaunchOps::Ads::AdsHelper::Banner::IsVisibled());
    const std::string stored = Orrivane::Core::FileSaveUtil::Load("UserData", true, true);
    EXPECT_TRUE(nlohmann::json::parse(stored).value("no_ads", false)) << stored;
}

// A pack bought in the shop is granted once, by the shop, though the purchase listener hears it too.
TEST_F(IAPManagerTest, AShopPurchaseIsGrantedOnceAndSaved) {
    IAPManager::RegistPurchasedListener();
    StartStore();
    EXPECT_THAT(BuyAndGrant(EProductName::NoAdsPack), ElementsAre(EBuyResult::Success));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 300);
    EXPECT_FLOAT_EQ(MoneyOf(Stage::Stage1), 20000);
    EXPECT_TRUE(Orrivane::Core::User::NoAds());
    EXPECT_FLOAT_EQ(SavedUser().PassTicket(), 300);
}

// A cancelled purchase grants nothing; the shop still saves.
TEST_F(IAPManagerTest, ACancelledPurchaseGrantsNothing) {
    Ship({{"outcomes", {{"jubilora.non.usd.noadspack_6.99", "cancel"}}}});
    IAPManager::RegistPurchasedListener();
    StartStore();
    EXPECT_THAT(BuyAndGrant(EProductName::NoAdsPack), ElementsAre(EBuyResult::Fail));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0);
    EXPECT_FALSE(Orrivane::Core::User::NoAds());
    EXPECT_FLOAT_EQ(SavedUser().PassTicket(), 0);
}

// A payment approved after its request had answered is granted once through the listener, and saved.
TEST_F(IAPManagerTest, ADeferredPaymentIsGrantedOnceWhenApproved) {
    Ship({{"outcomes", {{"jubilora.con.usd.passtickettier2_4.99", "deferred"}}}});
    IAPManager::RegistPurchasedListener();
    StartStore();
    EXPECT_THAT(BuyAndGrant(EProductName::PassTicketTier2), ElementsAre(EBuyResult::Fail));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0);
    ASSERT_TRUE(engine().RunUntil(600, [] { return DataManager::user.PassTicket() > 0; }))
        << "waited for the approved payment";
    engine().RunFrames(300);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 300);
    EXPECT_FLOAT_EQ(SavedUser().PassTicket(), 300);
    EXPECT_TRUE(Unfinished().empty());
}

// A purchase an earlier run paid for but did not finish is granted once at the next start.
TEST_F(IAPManagerTest, APurchaseLeftUnfinishedIsGrantedOnceAtStart) {
    platform::StorePurchase left{
        .product = {.id = "jubilora.non.usd.starterpack_5.99", .type = platform::ProductType::NonConsumable},
        .transactionId = "sim-7",
        .receipt = "{}"};
    platform::StateFile::Write(platform::SimulatedStore::transactionsFile(),
                               {{"nextTransaction", 8}, {"unfinished", nlohmann::json::array({left})}});
    IAPManager::RegistPurchasedListener();
    StartStore();
    ASSERT_TRUE(engine().RunUntil(600, [] { return Unfinished().empty(); })) << "waited for the replay";
    engine().RunFrames(120);
    EXPECT_FLOAT_EQ(MoneyOf(Stage::Stage1), 10000);
    EXPECT_TRUE(Orrivane::Core::User::NoAds());
    EXPECT_FLOAT_EQ(SavedUser().stageMoney().at(0), 10000);
}

}  // namespace
}  // namespace TALMERIX

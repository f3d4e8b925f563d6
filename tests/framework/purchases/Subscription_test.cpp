#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/purchases/DataBase.h"
#include "framework/purchases/PaymentManager.h"
#include "framework/purchases/PurchaseHelper.h"
#include "framework/purchases/SubscribeInfo.h"
#include "tests/framework/purchases/PurchaseFixture.h"
#include "tests/support/PinnedClock.h"

namespace {

using Orrivane::Core::PaymentManager;
using Orrivane::LaunchOps::IAP_v2::DataBase;
using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using Orrivane::LaunchOps::IAP_v2::ECurrencyCode;
using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;
using Orrivane::LaunchOps::IAP_v2::SubscribeInfo;
using platform::testing::LogRecorder;
using testing::ElementsAre;

const std::string kPass = "jubilora.sub.usd.premiumpack_4.99";
// The record of the pass bought at the pinned time, 2024-05-01 12:00 UTC, for 30 days.
const std::string kPassRecord =
    R"({"c":"Subscription","is":[{"p_ct":"Subscription","p_nm":"PremiumPack","p_cc":"usd","s_ie":"0",)"
    R"("s_ed":"05/31/2024 12:00:00","s_pd":"05/01/2024 12:00:00"}]})";

// The shipped catalogue and store with one subscription more: a 30-day premium pass.
class SubscriptionTest : public testing_support::PinnedClock<testing_support::PurchaseFixture> {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        ShipPass({});
    }
    std::string Catalogue() const override {
        nlohmann::json settings = nlohmann::json::parse(PurchaseFixture::Catalogue());
        settings["fields"]["_rawDatas"].push_back({{"ProductId", kPass}, {"AdjustToken", "s8v4pe"}});
        return settings.dump();
    }
    // The store with the pass for sale and `outcomes` per product id.
    void ShipPass(const nlohmann::json& outcomes) {
        nlohmann::json products =
            nlohmann::json::parse(Shipped("Settings/services.json"))["Store"]["products"];
        products.push_back({{"id", kPass}, {"price", 4.99}, {"priceText", "$4.99"}, {"currency", "USD"}});
        Ship({{"products", products}, {"subscriptionDays", 30}, {"outcomes", outcomes}});
    }
    // Subscribes through the facade and waits for its one answer.
    std::vector<std::pair<bool, std::optional<platform::SubscriptionInfo>>> Subscribe(const std::string& id) {
        auto answers =
            std::make_shared<std::vector<std::pair<bool, std::optional<platform::SubscriptionInfo>>>>();
        PaymentManager::PurchaseSubscription(
            [answers](bool bought, const std::optional<platform::SubscriptionInfo>& info) {
                answers->emplace_back(bought, info);
            },
            id);
        engine().RunUntil(600, [&answers] { return !answers->empty(); });
        engine().RunFrames(60);
        return *answers;
    }
};

// A bought subscription answers Success, is written with its dates in the invariant form, is reported
// with its price and token and is told to the subscription listeners only.
TEST_F(SubscriptionTest, ABoughtSubscriptionIsRecordedWithItsDatesAndReported) {
    StartStore();
    std::vector<EProductName> subscribed;
    PurchaseHelper::RegistOnSubscribed([&subscribed](EProductName name) { subscribed.push_back(name); });
    int purchased = 0;
    PurchaseHelper::RegistOnPurchasedProduct([&purchased](EProductCategory, EProductName) { ++purchased; });

    EXPECT_THAT(Buy(EProductCategory::Subscription, EProductName::PremiumPack),
                ElementsAre(EBuyResult::Success));
    EXPECT_EQ(OwnedFile(), "[" + kPassRecord + "]");
    EXPECT_THAT(payments, ElementsAre("s8v4pe:499"));
    EXPECT_THAT(subscribed, ElementsAre(EProductName::PremiumPack));
    EXPECT_EQ(purchased, 0);
    EXPECT_TRUE(Unfinished().empty());

    // Owned non-consumables and the subscription share the file, each category in its own element.
    Buy(EProductCategory::Nonconsumable, EProductName::NoAds);
    EXPECT_EQ(OwnedFile(),
              "[" + kPassRecord +
                  R"(,{"c":"Nonconsumable","is":[{"p_ct":"Nonconsumable","p_nm":"NoAds","p_cc":"usd"}]}])");
}

// A cancelled subscription answers Fail and writes and reports nothing; the facade's answer carries no
// information.
TEST_F(SubscriptionTest, ACancelledSubscriptionFailsAndRecordsNothing) {
    ShipPass({{kPass, "cancel"}});
    StartStore();
    EXPECT_THAT(Buy(EProductCategory::Subscription, EProductName::PremiumPack),
                ElementsAre(EBuyResult::Fail));
    EXPECT_EQ(OwnedFile(), "");
    EXPECT_TRUE(payments.empty());

    const auto answers = Subscribe(kPass);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_FALSE(answers[0].second.has_value());
}

// The facade answers the store's information with a bought subscription; it refuses an empty id and one
// that is not a subscription, with their lines.
TEST_F(SubscriptionTest, TheFacadeAnswersTheInformationAndRefusesWhatItDoesNotSell) {
    const auto bought = Subscribe(kPass);
    ASSERT_EQ(bought.size(), 1u) << "the store is started first";
    ASSERT_TRUE(bought[0].first);
    ASSERT_TRUE(bought[0].second.has_value());
    EXPECT_EQ(bought[0].second->productId, kPass);
    EXPECT_EQ(bought[0].second->expireDate - bought[0].second->purchaseDate,
              platform::TimeSpan::FromDays(30));

    LogRecorder log;
    for (const std::string& id : {std::string(), std::string("jubilora.non.usd.noads_6.99")}) {
        const auto refused = Subscribe(id);
        ASSERT_EQ(refused.size(), 1u) << id;
        EXPECT_FALSE(refused[0].first) << id;
    }
    EXPECT_TRUE(Logged(
        log, "[Orrivane.IAP.PaymentManager._PurchaseSubscription] STOP | productId is null or empty."));
    EXPECT_TRUE(Logged(log, "[Orrivane.IAP.PaymentManager._PurchaseSubscription] STOP | not found product."));
}

// Records of an earlier run read in the invariant form and in the older en-US form; a record whose dates
// do not read is dropped; the next save writes the invariant form.
TEST_F(SubscriptionTest, SavedSubscriptionsReadInBothDateFormsAndAreRewrittenInTheInvariantOne) {
    Orrivane::Core::FileSaveUtil::Save(
        "iapv2_ph",
        R"([{"c":"Subscription","is":[)"
        R"({"p_ct":"Subscription","p_nm":"PremiumPack","p_cc":"usd","s_ie":"1","s_ed":"5/31/2024 12:00:00 PM","s_pd":"5/1/2024 12:00:00 PM"},)"
        R"({"p_ct":"Subscription","p_nm":"StarterPack","p_cc":"usd","s_ie":"0","s_ed":"soon","s_pd":"5/1/2024 12:00:00 PM"}]}])",
        true, true);
    StartStore();
    Buy(EProductCategory::Nonconsumable, EProductName::NoAds);
    EXPECT_EQ(
        OwnedFile(),
        R"([{"c":"Subscription","is":[{"p_ct":"Subscription","p_nm":"PremiumPack","p_cc":"usd","s_ie":"1",)"
        R"("s_ed":"05/31/2024 12:00:00","s_pd":"05/01/2024 12:00:00"}]},)"
        R"({"c":"Nonconsumable","is":[{"p_ct":"Nonconsumable","p_nm":"NoAds","p_cc":"usd"}]}])");

    // Subscribing again keeps the earlier record.
    EXPECT_THAT(Buy(EProductCategory::Subscription, EProductName::PremiumPack),
                ElementsAre(EBuyResult::Success));
    EXPECT_NE(OwnedFile().find(R"("s_ie":"1")"), std::string::npos);
}

// Without the store's information a subscription is not recorded; the record reads the store's expired
// answer, "unsupported" counting as not expired.
TEST_F(SubscriptionTest, TheRecordFollowsTheStoresInformation) {
    PurchaseHelper::LoadFromLocal();
    const auto* item = DataBase::TryGetItem(EProductCategory::Subscription, EProductName::PremiumPack);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(PurchaseHelper::AddSubscriptionInfo(item, std::nullopt, true).has_value());
    EXPECT_EQ(OwnedFile(), "");

    platform::SubscriptionInfo info{.productId = kPass,
                                    .purchaseDate = platform::DateTime(2024, 5, 1, 8, 30, 0),
                                    .expireDate = platform::DateTime(2024, 6, 1, 8, 30, 0),
                                    .isExpired = platform::StoreAnswer::Unsupported};
    const auto record = PurchaseHelper::AddSubscriptionInfo(item, info, false);
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->IsExpired);
    EXPECT_EQ(record->PurchaseDateTime, info.purchaseDate);
    EXPECT_EQ(record->ToJson()["s_ed"], "06/01/2024 08:30:00");
    info.isExpired = platform::StoreAnswer::True;
    EXPECT_TRUE(
        SubscribeInfo(EProductCategory::Subscription, EProductName::PremiumPack, ECurrencyCode::usd, info)
            .IsExpired);
}

// A run whose catalogue sells no subscription refuses one with its line.
class NoSubscriptionTest : public testing_support::PurchaseFixture {};

TEST_F(NoSubscriptionTest, ARunWithoutSubscriptionsRefusesOne) {
    LogRecorder log;
    std::optional<bool> answer;
    PaymentManager::PurchaseSubscription(
        [&answer](bool bought, const std::optional<platform::SubscriptionInfo>&) { answer = bought; }, kPass);
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(Logged(
        log, "[Orrivane.IAP.PaymentManager._PurchaseSubscription] STOP | subscription is null or empty."));
}

}  // namespace

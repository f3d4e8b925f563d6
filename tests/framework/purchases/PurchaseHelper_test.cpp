#include "framework/purchases/PurchaseHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "framework/purchases/DataBase.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/purchases/PurchaseFixture.h"

namespace {

using Orrivane::LaunchOps::IAP_v2::DataBase;
using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using Orrivane::LaunchOps::IAP_v2::ECurrencyCode;
using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;
using platform::testing::LogRecorder;
using testing::ElementsAre;

const std::string kNoAds = "jubilora.non.usd.noads_6.99";
const std::string kNoAdsRecord =
    R"([{"c":"Nonconsumable","is":[{"p_ct":"Nonconsumable","p_nm":"NoAds","p_cc":"usd"}]}])";

class PurchaseHelperTest : public testing_support::PurchaseFixture {};

// A bought non-consumable answers Success once, is written to the owned-items file and is reported with
// its price in cents and its token.
TEST_F(PurchaseHelperTest, ABoughtNonConsumableIsRecordedAndReported) {
    StartStore();
    std::vector<std::pair<EProductCategory, EProductName>> heard;
    PurchaseHelper::RegistOnPurchasedProduct(
        [&heard](EProductCategory category, EProductName name) { heard.emplace_back(category, name); });

    EXPECT_THAT(Buy(EProductCategory::Nonconsumable, EProductName::NoAds), ElementsAre(EBuyResult::Success));
    EXPECT_EQ(OwnedFile(), kNoAdsRecord);
    EXPECT_THAT(payments, ElementsAre("k3p9xa:699"));
    EXPECT_THAT(heard, ElementsAre(std::make_pair(EProductCategory::Nonconsumable, EProductName::NoAds)));
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_FALSE(PurchaseHelper::IsProcessing);
}

// A second non-consumable joins the same element; buying one already owned succeeds, keeps the record and
// leaves the file as it was.
TEST_F(PurchaseHelperTest, NonConsumablesShareOneElementAndARebuyKeepsTheRecord) {
    StartStore();
    Buy(EProductCategory::Nonconsumable, EProductName::NoAds);
    Buy(EProductCategory::Nonconsumable, EProductName::StarterPack);
    const std::string both =
        R"([{"c":"Nonconsumable","is":[{"p_ct":"Nonconsumable","p_nm":"NoAds","p_cc":"usd"},)"
        R"({"p_ct":"Nonconsumable","p_nm":"StarterPack","p_cc":"usd"}]}])";
    EXPECT_EQ(OwnedFile(), both);
    EXPECT_THAT(Buy(EProductCategory::Nonconsumable, EProductName::NoAds), ElementsAre(EBuyResult::Success));
    EXPECT_EQ(OwnedFile(), both);
}

// A consumable is reported but never written down.
TEST_F(PurchaseHelperTest, AConsumableIsReportedButNotRecorded) {
    StartStore();
    EXPECT_THAT(Buy(EProductCategory::Consumable, EProductName::PassTicketTier5),
                ElementsAre(EBuyResult::Success));
    EXPECT_THAT(payments, ElementsAre("p8u3fg:1999"));
    EXPECT_EQ(OwnedFile(), "");
}

// Cancelled, declined and deferred purchases answer Fail and record nothing; the deferred payment, once
// approved, is granted through the listeners and reported then.
TEST_F(PurchaseHelperTest, CancelledDeclinedAndDeferredPurchasesFailAndRecordNothing) {
    Ship({{"outcomes",
           {{kNoAds, "cancel"},
            {"jubilora.non.usd.noads2_4.99", "fail"},
            {"jubilora.non.usd.starterpack_5.99", "deferred"}}}});
    StartStore();
    std::vector<EProductName> heard;
    PurchaseHelper::RegistOnPurchasedProduct(
        [&heard](EProductCategory, EProductName name) { heard.push_back(name); });
    for (const EProductName name : {EProductName::NoAds, EProductName::NoAds2, EProductName::StarterPack}) {
        EXPECT_THAT(Buy(EProductCategory::Nonconsumable, name), ElementsAre(EBuyResult::Fail));
    }
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(OwnedFile(), "");

    RunUntil([&heard] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(EProductName::StarterPack));
    EXPECT_THAT(payments, ElementsAre("q2g8lt:599"));
    EXPECT_NE(OwnedFile().find("StarterPack"), std::string::npos);
    EXPECT_TRUE(Unfinished().empty());
}

// While a purchase runs a second one answers Fail at once; the first gets its own answer, and the helper
// is free inside that answer.
TEST_F(PurchaseHelperTest, ASecondPurchaseWhileBusyFailsAtOnceAndTheFirstFinishes) {
    StartStore();
    std::vector<EBuyResult> first;
    bool freeInside = false;
    PurchaseHelper::TryBuy(EProductCategory::Consumable, EProductName::PassTicketTier1,
                           [&](EBuyResult result) {
                               first.push_back(result);
                               freeInside = !PurchaseHelper::IsProcessing;
                           });
    std::vector<EBuyResult> second;
    PurchaseHelper::TryBuy(EProductCategory::Nonconsumable, EProductName::NoAds,
                           [&second](EBuyResult result) { second.push_back(result); });
    EXPECT_THAT(second, ElementsAre(EBuyResult::Fail));
    RunUntil([&first] { return !first.empty(); });
    EXPECT_THAT(first, ElementsAre(EBuyResult::Success));
    EXPECT_TRUE(freeInside);
}

// A product the catalogue holds under another category, or not at all, fails at once with its stop line.
TEST_F(PurchaseHelperTest, AnUnknownProductFailsAtOnce) {
    LogRecorder log;
    std::vector<EBuyResult> answers;
    PurchaseHelper::TryBuy(EProductCategory::Consumable, EProductName::NoAds,
                           [&answers](EBuyResult result) { answers.push_back(result); });
    EXPECT_THAT(answers, ElementsAre(EBuyResult::Fail));
    EXPECT_TRUE(Logged(log,
                       "[Orrivane.PurchaseHelper.TryBuy] STOP | not found purchaseItem.  category: "
                       "Consumable,  name: NoAds"));
    EXPECT_FALSE(PurchaseHelper::IsProcessing);
}

// A store that never answers: the purchase fails after the safety time-out and the helper is free again.
TEST_F(PurchaseHelperTest, APurchaseWithoutAnAnswerFailsAfterTheSafetyTimeOut) {
    Ship({{"initializeDelay", 100000.0}});
    std::vector<EBuyResult> answers;
    PurchaseHelper::TryBuy(EProductCategory::Consumable, EProductName::PassTicketTier1,
                           [&answers](EBuyResult result) { answers.push_back(result); });
    engine().RunFor(PurchaseHelper::kAnswerTimeoutSeconds - 1.0);
    EXPECT_TRUE(answers.empty());
    engine().RunFor(2.0);
    EXPECT_THAT(answers, ElementsAre(EBuyResult::Fail));
    EXPECT_FALSE(PurchaseHelper::IsProcessing);
}

// A missing, empty, non-array or damaged owned-items file gives an empty set; the next purchase writes a
// file holding only what was bought.
TEST_F(PurchaseHelperTest, AnUnusableOwnedItemsFileLoadsEmptyAndIsRewritten) {
    for (const char* stored : {"", "[]", R"({"c":"Nonconsumable"})",
                               "[{\"c\":", R"([{"c":"Nonconsumable","is":[{"p_ct":"X"}]}])"}) {
        EXPECT_EQ(RunInChild([&] {
                      if (*stored != '\0') {
                          Orrivane::Core::FileSaveUtil::Save("iapv2_ph", stored, true, true);
                      }
                      StartStore();
                      Buy(EProductCategory::Nonconsumable, EProductName::NoAds);
                      return OwnedFile() == kNoAdsRecord ? 0 : 1;
                  }),
                  0)
            << stored;
    }
}

// Records of the file are kept: a later purchase appends to them.
TEST_F(PurchaseHelperTest, OwnedRecordsOfAnEarlierRunAreKept) {
    Orrivane::Core::FileSaveUtil::Save("iapv2_ph", kNoAdsRecord, true, true);
    StartStore();
    Buy(EProductCategory::Nonconsumable, EProductName::PremiumPack);
    EXPECT_EQ(OwnedFile(),
              R"([{"c":"Nonconsumable","is":[{"p_ct":"Nonconsumable","p_nm":"NoAds","p_cc":"usd"},)"
              R"({"p_ct":"Nonconsumable","p_nm":"PremiumPack","p_cc":"usd"}]}])");
}

// The currency comes from the first catalogue product the store names a currency for: an unknown one and
// none at all settle usd.
TEST_F(PurchaseHelperTest, TheCurrencyComesFromTheFirstProductWithACode) {
    struct Case {
        std::vector<std::string> codes;
        ECurrencyCode settled;
    };
    for (const Case& c : {Case{{"", "IDR", "USD"}, ECurrencyCode::idr}, Case{{"EUR"}, ECurrencyCode::usd},
                          Case{{"USD"}, ECurrencyCode::usd}, Case{{}, ECurrencyCode::usd}}) {
        EXPECT_EQ(RunInChild([&] {
                      nlohmann::json products =
                          nlohmann::json::parse(Shipped("Settings/services.json"))["Store"]["products"];
                      for (std::size_t i = 0; i < products.size(); ++i) {
                          products[i]["currency"] = i < c.codes.size() ? c.codes[i] : "";
                      }
                      Ship({{"products", products}});
                      StartStore();
                      int calls = 0;
                      PurchaseHelper::InitCurrencyCode([&calls] { ++calls; }, false);
                      return PurchaseHelper::CurrencyCodeEnum == c.settled && calls == 1 ? 0 : 1;
                  }),
                  0)
            << c.codes.size();
    }
}

TEST_F(PurchaseHelperTest, AStoreThatNamesNoCurrencySettlesOnUsdAndCallsBack) {
    int calls = 0;
    PurchaseHelper::InitCurrencyCode([&calls] { ++calls; }, false);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::usd);
    EXPECT_TRUE(PurchaseHelper::IsInitedCurrencyCodeEnum());
    EXPECT_EQ(calls, 1);
}

TEST_F(PurchaseHelperTest, ASettledCurrencyStaysUnlessForcedAndTheCallbackIsStillCalled) {
    PurchaseHelper::CurrencyCodeEnum = ECurrencyCode::idr;
    LogRecorder log;
    int calls = 0;
    PurchaseHelper::InitCurrencyCode([&calls] { ++calls; }, false);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::idr);
    EXPECT_TRUE(
        Logged(log, "[Orrivane.PurchaseHelper.InitCurrencyCode] STOP | Already inited and not forced"));
    PurchaseHelper::InitCurrencyCode(nullptr, true);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::idr);
    EXPECT_EQ(calls, 1);
}

// Prices are the catalogue's texts, "-" before the currency is settled and for an unknown product.
TEST_F(PurchaseHelperTest, PricesAreTheCataloguesTexts) {
    std::string price;
    EXPECT_TRUE(PurchaseHelper::TryGetPrice(EProductCategory::Nonconsumable, EProductName::NoAds, price));
    EXPECT_EQ(price, "-");
    PurchaseHelper::InitCurrencyCode(nullptr, false);
    EXPECT_TRUE(
        PurchaseHelper::TryGetPrice(EProductCategory::Consumable, EProductName::PassTicketTier6, price));
    EXPECT_EQ(price, "29.99");
    EXPECT_FALSE(PurchaseHelper::TryGetPrice(EProductCategory::Consumable, EProductName::NoAds, price));
    EXPECT_EQ(price, "-");
}

// A run killed after the store took the payment: the next start hands the purchase over with nobody
// waiting; it stays unfinished until the game listens, is then recorded, granted once, reported and
// finished, so a third start hands over nothing.
TEST_F(PurchaseHelperTest, APurchaseLeftUnfinishedByAKilledRunIsGrantedOnceAtTheNextStart) {
    ASSERT_EQ(RunInChild([this] {
                  StartStore();
                  PurchaseHelper::TryBuy(EProductCategory::Nonconsumable, EProductName::NoAds, nullptr);
                  if (!engine().RunUntil(600, [] { return !Unfinished().empty(); })) {
                      return 1;
                  }
                  ::_exit(0);
              }),
              0)
        << "the store took the payment";
    ASSERT_EQ(Unfinished().size(), 1u);
    EXPECT_EQ(OwnedFile(), "");

    const int second = RunInChild([this] {
        StartStore();
        if (!engine().RunUntil(600, [] {
                return !platform::Journal::EntriesFor("Store").empty() &&
                       platform::Journal::EntriesFor("Store").back()["call"] == "ProcessPurchase";
            })) {
            return 1;
        }
        engine().RunFrames(10);
        if (Unfinished().size() != 1 || !payments.empty()) {
            return 2;
        }
        std::vector<EProductName> heard;
        PurchaseHelper::RegistOnPurchasedProduct(
            [&heard](EProductCategory, EProductName name) { heard.push_back(name); });
        engine().RunFrames(10);
        const bool granted = heard == std::vector<EProductName>{EProductName::NoAds} &&
                             OwnedFile() == kNoAdsRecord &&
                             payments == std::vector<std::string>{"k3p9xa:699"};
        return granted ? (Unfinished().empty() ? 0 : 4) : 3;
    });
    EXPECT_EQ(second, 0)
        << "1 no hand-over, 2 granted before anyone listened, 3 not granted once, 4 not finished";

    EXPECT_EQ(RunInChild([this] {
                  std::vector<EProductName> heard;
                  PurchaseHelper::RegistOnPurchasedProduct(
                      [&heard](EProductCategory, EProductName name) { heard.push_back(name); });
                  StartStore();
                  engine().RunFrames(120);
                  return heard.empty() && payments.empty() ? 0 : 1;
              }),
              0)
        << "the third start hands over nothing";
}

}  // namespace

#include "framework/purchases/IapManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/storage/Journal.h"
#include "tests/framework/purchases/PurchaseFixture.h"

namespace {

using Orrivane::Core::IapManager;
using Orrivane::Core::PaymentManager;
using testing::ElementsAre;

const std::string kNoAds = "jubilora.non.usd.noads_6.99";
const std::string kTier1 = "jubilora.con.usd.passtickettier1_1.99";

class IapManagerTest : public testing_support::PurchaseFixture {
protected:
    // How often the store was asked to start.
    static int StoreStarts() {
        int starts = 0;
        for (const auto& entry : platform::Journal::EntriesFor("Store")) {
            starts += entry["call"] == "Initialize" ? 1 : 0;
        }
        return starts;
    }
};

// A buy before the store started, and of a product it does not know, answers "not bought" inside the call.
TEST_F(IapManagerTest, BuysTheStoreCannotTakeAnswerInsideTheCall) {
    std::vector<bool> answers;
    IapManager::BuyProductID(kTier1, [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_THAT(answers, ElementsAre(false));
    StartStore();
    IapManager::BuyProductID("jubilora.con.usd.passtickettier9_0.99",
                             [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_THAT(answers, ElementsAre(false, false));
}

// A product the store knows but does not sell answers "not bought" inside the call.
TEST_F(IapManagerTest, AProductNotForSaleAnswersInsideTheCall) {
    nlohmann::json products = nlohmann::json::parse(Shipped("Settings/services.json"))["Store"]["products"];
    products.erase(products.begin());
    Ship({{"products", products}});
    StartStore();
    std::vector<bool> answers;
    IapManager::BuyProductID(kNoAds, [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_THAT(answers, ElementsAre(false));
}

// Two starts asked while one is under way start the store once and answer each caller once; a later
// start answers at once.
TEST_F(IapManagerTest, StartsAskedWhileOneIsUnderWayShareIt) {
    std::vector<std::string> answers;
    IapManager::Init([&answers](bool ok) { answers.push_back(ok ? "a:true" : "a:false"); }, {kTier1},
                     {kNoAds}, {});
    IapManager::Init([&answers](bool ok) { answers.push_back(ok ? "b:true" : "b:false"); }, {kTier1},
                     {kNoAds}, {});
    RunUntil(&IapManager::IsInitialized);
    engine().RunFrames(5);
    EXPECT_THAT(answers, ElementsAre("a:true", "b:true"));
    EXPECT_EQ(StoreStarts(), 1);
    IapManager::Init([&answers](bool ok) { answers.push_back(ok ? "c:true" : "c:false"); }, {kTier1},
                     {kNoAds}, {});
    EXPECT_THAT(answers, ElementsAre("a:true", "b:true", "c:true"));
    EXPECT_EQ(StoreStarts(), 1);
}

// A store that cannot start answers false once to everyone waiting; the next purchase tries again.
TEST_F(IapManagerTest, AFailedStartAnswersFalseAndTheNextPurchaseRetries) {
    Ship({{"initializeFailure", "PurchasingUnavailable"}});
    std::vector<bool> answers;
    PaymentManager::InitIapManager([&answers](bool ok) { answers.push_back(ok); });
    engine().RunFrames(60);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IapManager::IsInitialized());

    Ship({});
    PaymentManager::PurchaseConsumable([&answers](bool bought) { answers.push_back(bought); }, kTier1);
    RunUntil([&answers] { return answers.size() == 2; });
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(IapManager::IsInitialized());
}

// Abandoned requests are answered "not bought"; the payment that still comes is kept unfinished for the
// unsolicited handler, which the store then finishes.
TEST_F(IapManagerTest, APaymentAfterItsRequestGaveUpWaitsForTheUnsolicitedHandler) {
    StartStore();
    std::vector<bool> answers;
    IapManager::BuyProductID(kTier1, [&answers](bool bought) { answers.push_back(bought); });
    IapManager::AbandonRequests();
    EXPECT_THAT(answers, ElementsAre(false));
    engine().RunFrames(120);
    EXPECT_EQ(Unfinished().size(), 1u);

    std::vector<std::string> granted;
    IapManager::SetUnsolicitedHandler([&granted](const std::string& productId) {
        granted.push_back(productId);
        return true;
    });
    EXPECT_THAT(granted, ElementsAre(kTier1));
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_THAT(answers, ElementsAre(false));
}

// The pre-discount price: its last digits cut to zero and the currency's decimals.
TEST_F(IapManagerTest, FakePricesCutTheirLastDigitsAndTakeTheCurrencysDecimals) {
    struct Case {
        const char* code;
        double price;
        float discount;
        const char* text;
    };
    for (const Case& c : {Case{"USD", 6.99, 30.0f, "USD 9.99"}, Case{"KRW", 9900.0, 30.0f, "KRW 14100"},
                          Case{"SGD", 6.99, 30.0f, "SGD 9.98"}, Case{"BRL", 20.0, 50.0f, "BRL 40.90"},
                          Case{"JPY", 99.0, 0.0f, "JPY 99"}, Case{"XXX", 1234.5, 0.0f, "XXX 1200"},
                          Case{"EUR", 7.0, 30.0f, "EUR 10.99"}}) {
        EXPECT_EQ(IapManager::CalcFakePrice(c.code, c.price, c.discount), c.text) << c.code;
    }
}

// Prices and currencies come from the started store; before it starts they are empty.
TEST_F(IapManagerTest, PricesComeFromTheStartedStore) {
    EXPECT_EQ(IapManager::GetProductCurrencyCode(kNoAds), "");
    EXPECT_EQ(IapManager::GetProductPrice(kNoAds), "");
    StartStore();
    EXPECT_EQ(IapManager::GetProductCurrencyCode(kNoAds), "USD");
    EXPECT_EQ(IapManager::GetProductPrice(kNoAds), "USD 6.99");
    EXPECT_DOUBLE_EQ(IapManager::GetProductPriceDecimal(kNoAds), 6.99);
    EXPECT_EQ(IapManager::GetProductPriceWithFakeDiscount(kNoAds, 30.0f), "USD 9.99");
    EXPECT_EQ(IapManager::GetProductCurrencyCode("jubilora.non.usd.nothing_0.99"), "");
}

}  // namespace

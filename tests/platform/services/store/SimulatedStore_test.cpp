#include "platform/services/store/SimulatedStore.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using nlohmann::json;
using platform::ProductDefinition;
using platform::ProductType;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::Services;
using platform::Store;
using platform::StoreProduct;
using platform::StorePurchase;

const std::string kNoAds = "jubilora.non.usd.noads_6.99";
const std::string kTier1 = "jubilora.con.usd.passtickettier1_1.99";
const std::string kTier2 = "jubilora.con.usd.passtickettier2_4.99";
const std::string kPass = "jubilora.sub.usd.parkpass_4.99";

// Writes down what the store answers and grants purchases as told.
class Listener : public platform::StoreListener {
public:
    void OnInitialized(const std::vector<StoreProduct>& offered) override {
        initialized = true;
        products = offered;
    }
    void OnInitializeFailed(platform::InitializationFailureReason, const std::string& message) override {
        initFailure = message;
    }
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        granted.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) override {
        failures.emplace_back(product != nullptr ? product->id : "", reason);
    }
    void OnPurchaseDeferred(const StoreProduct& product) override { deferred.push_back(product.id); }

    bool initialized = false;
    std::string initFailure;
    std::vector<StoreProduct> products;
    std::vector<StorePurchase> granted;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    std::vector<std::string> deferred;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

class SimulatedStoreTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Ship({});
    }
    // Ships a store of three priced products with `outcomes` per product id.
    void Ship(const json& outcomes) {
        ShipSettings(
            {{"Store",
              {{"initializeDelay", 0.5},
               {"purchaseDelay", 1.0},
               {"deferredDelay", 3.0},
               {"outcomes", outcomes},
               {"subscriptionDays", 30},
               {"products",
                {{{"id", kNoAds}, {"price", 6.99}, {"priceText", "$6.99"}, {"currency", "USD"}},
                 {{"id", kPass}, {"price", 4.99}, {"priceText", "$4.99"}, {"currency", "USD"}},
                 {{"id", kTier1}, {"price", 1.99}, {"priceText", "$1.99"}, {"currency", "USD"}},
                 {{"id", kTier2}, {"price", 4.99}, {"priceText", "$4.99"}, {"currency", "USD"}}}}}}});
    }
    static Store& TheStore() { return Services::Get<Store>(); }
    // Starts the store with the three products and one it does not sell.
    void Start(Listener& listener) {
        TheStore().Initialize(listener, {{kNoAds, ProductType::NonConsumable},
                                         {kTier1, ProductType::Consumable},
                                         {kTier2, ProductType::Consumable},
                                         {"jubilora.con.usd.unknown_0.99", ProductType::Consumable}});
        RunUntil([&] { return listener.initialized; });
    }
    static json Unfinished() {
        const auto text = platform::Files::ReadAllText(platform::SimulatedStore::transactionsFile());
        return text ? json::parse(*text)["unfinished"] : json::array();
    }

    Listener listener;
};

// The store starts with the registered products, priced from the settings; one it does not price is not
// for sale.
TEST_F(SimulatedStoreTest, InitialisesWithLocalisedProducts) {
    Start(listener);

    ASSERT_EQ(listener.products.size(), 4u);
    EXPECT_EQ(listener.products[0].id, kNoAds);
    EXPECT_EQ(listener.products[0].type, ProductType::NonConsumable);
    EXPECT_EQ(listener.products[1].localizedPriceString, "$1.99");
    EXPECT_DOUBLE_EQ(listener.products[1].localizedPrice, 1.99);
    EXPECT_EQ(listener.products[1].isoCurrencyCode, "USD");
    EXPECT_TRUE(listener.products[2].availableToPurchase);
    EXPECT_FALSE(listener.products[3].availableToPurchase);
}

// A purchase that goes through is handed over on a later frame and, once completed, leaves nothing
// unfinished; the journal holds one line per call and callback.
TEST_F(SimulatedStoreTest, SuccessfulPurchaseIsGrantedAndFinished) {
    Start(listener);
    TheStore().InitiatePurchase(kTier1);
    EXPECT_TRUE(listener.granted.empty());
    RunUntil([&] { return !listener.granted.empty(); });

    EXPECT_EQ(listener.granted[0].product.id, kTier1);
    EXPECT_FALSE(listener.granted[0].transactionId.empty());
    EXPECT_TRUE(listener.failures.empty());
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_EQ(JournalCalls("Store"), (std::vector<std::string>{"Initialize", "OnInitialized",
                                                               "InitiatePurchase", "ProcessPurchase"}));
    EXPECT_EQ(JournalFileLines("Store"), 4);
}

// A cancelled purchase answers a failure and grants nothing; the store takes the next purchase.
TEST_F(SimulatedStoreTest, CancelledPurchaseFailsWithUserCancelled) {
    Ship({{kTier2, "cancel"}});
    Start(listener);
    TheStore().InitiatePurchase(kTier2);
    RunUntil([&] { return !listener.failures.empty(); });

    EXPECT_EQ(listener.failures[0], std::make_pair(kTier2, PurchaseFailureReason::UserCancelled));
    EXPECT_TRUE(listener.granted.empty());
    TheStore().InitiatePurchase(kTier1);
    RunUntil([&] { return !listener.granted.empty(); });
    EXPECT_EQ(listener.granted[0].product.id, kTier1);
}

// A deferred payment is reported as pending, then handed over once the store confirms it.
TEST_F(SimulatedStoreTest, DeferredPurchaseIsPendingThenConfirmed) {
    Ship({{kNoAds, "deferred"}});
    Start(listener);
    TheStore().InitiatePurchase(kNoAds);
    RunUntil([&] { return !listener.deferred.empty(); });
    EXPECT_TRUE(listener.granted.empty());
    const float deferredAt = platform::Time::unscaledTime();

    RunUntil([&] { return !listener.granted.empty(); });
    EXPECT_EQ(listener.granted[0].product.id, kNoAds);
    EXPECT_GE(platform::Time::unscaledTime() - deferredAt, 3.0f - 1e-3f);
    EXPECT_TRUE(Unfinished().empty());
}

// A purchase the application left pending is handed over again, with the same transaction, after the next
// start's initialisation; once confirmed it does not come back.
TEST_F(SimulatedStoreTest, UnfinishedPurchaseIsReplayedAtTheNextStart) {
    listener.answer = PurchaseProcessingResult::Pending;
    Start(listener);
    TheStore().InitiatePurchase(kTier2);
    RunUntil([&] { return !listener.granted.empty(); });
    const std::string transaction = listener.granted[0].transactionId;
    ASSERT_EQ(Unfinished().size(), 1u);

    Services::Reset();
    Listener second;
    Start(second);
    EXPECT_TRUE(second.granted.empty()) << "handed over after OnInitialized, on a later frame";
    RunUntil([&] { return !second.granted.empty(); });
    EXPECT_EQ(second.granted[0].transactionId, transaction);
    EXPECT_EQ(second.granted[0].product.id, kTier2);
    EXPECT_TRUE(Unfinished().empty()) << "the second start completed it";

    Services::Reset();
    Listener third;
    Start(third);
    engine().RunFrames(10);
    EXPECT_TRUE(third.granted.empty());
}

// A pending purchase confirmed by the application is finished.
TEST_F(SimulatedStoreTest, ConfirmingFinishesAPendingPurchase) {
    listener.answer = PurchaseProcessingResult::Pending;
    Start(listener);
    TheStore().InitiatePurchase(kTier1);
    RunUntil([&] { return !listener.granted.empty(); });
    TheStore().ConfirmPendingPurchase(kTier1);

    EXPECT_TRUE(Unfinished().empty());
}

// Purchases the store cannot take fail: while it is still starting, for a product it does not sell, and
// while another purchase is under way.
TEST_F(SimulatedStoreTest, PurchasesTheStoreCannotTakeFail) {
    TheStore().Initialize(listener, {{kTier1, ProductType::Consumable}});
    TheStore().InitiatePurchase(kTier1);
    RunUntil([&] { return !listener.failures.empty(); });
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);

    Services::Reset();
    Listener started;
    Start(started);
    TheStore().InitiatePurchase("jubilora.con.usd.unknown_0.99");
    TheStore().InitiatePurchase(kTier1);
    TheStore().InitiatePurchase(kTier2);
    RunUntil([&] { return started.failures.size() >= 2 && !started.granted.empty(); });
    EXPECT_EQ(started.failures[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(started.failures[1], std::make_pair(kTier2, PurchaseFailureReason::ExistingPurchasePending));
    EXPECT_EQ(started.granted[0].product.id, kTier1);
}

// A subscription's receipt tells when it was bought; it runs for the configured days. Other products and
// receipts without the time tell no subscription.
TEST_F(SimulatedStoreTest, ASubscriptionReceiptTellsItsPeriod) {
    TheStore().Initialize(listener, {{kPass, ProductType::Subscription}, {kTier1, ProductType::Consumable}});
    RunUntil([&] { return listener.initialized; });
    const platform::DateTime before = platform::DateTime::UtcNow();
    TheStore().InitiatePurchase(kPass);
    RunUntil([&] { return !listener.granted.empty(); });

    const auto info = TheStore().GetSubscriptionInfo(listener.granted[0]);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->productId, kPass);
    EXPECT_GE(info->purchaseDate, before);
    EXPECT_LE(info->purchaseDate, platform::DateTime::UtcNow());
    EXPECT_EQ(info->expireDate - info->purchaseDate, platform::TimeSpan::FromDays(30));
    EXPECT_EQ(info->isExpired, platform::StoreAnswer::False);

    StorePurchase old = listener.granted[0];
    old.receipt = json({{"PurchaseDate", platform::DateTime::UtcNow().AddDays(-31).ToString("o")}}).dump();
    EXPECT_EQ(TheStore().GetSubscriptionInfo(old)->isExpired, platform::StoreAnswer::True);
    old.receipt = "{}";
    EXPECT_FALSE(TheStore().GetSubscriptionInfo(old).has_value());
    old.receipt = listener.granted[0].receipt;
    old.product.type = ProductType::Consumable;
    EXPECT_FALSE(TheStore().GetSubscriptionInfo(old).has_value());
}

}  // namespace

/*
 * Runs purchases as a chain of delayed callbacks to one listener. Initialize must come first: it
 * stores the listener, loads the saved transactions and later fills the product list that
 * purchases are checked against. A purchase that passes the checks goes through Pay, which saves
 * it as unfinished, and Deliver, which hands it over; Finish removes it once it is completed or
 * confirmed. The purchasing flag spans the wait for an answer, and the unfinished list is written
 * to disk after each change made here.
 */
#include "platform/services/store/SimulatedStore.h"

#include <algorithm>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Paths.h"
#include "platform/services/StateFile.h"

namespace platform {

namespace {

using nlohmann::json;

// How a receipt writes the purchase time.
constexpr const char* kPurchaseDate = "PurchaseDate";

}  // namespace

SimulatedStore::SimulatedStore() : SimulatedService("Store") {}

void SimulatedStore::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) {
    Record("Initialize", {{"products", products}});
    listener_ = &listener;
    LoadTransactions();
    const auto failure = Setting<std::string>("initializeFailure", "");
    if (!failure.empty()) {
        // A name the enum's mapping does not know becomes its first pair, PurchasingUnavailable.
        const auto reason = json(failure).get<InitializationFailureReason>();
        const auto message = Setting<std::string>("initializeFailureMessage", failure);
        Later(Delay("initializeDelay"), "OnInitializeFailed", {{"reason", reason}, {"message", message}},
              [this, reason, message] { listener_->OnInitializeFailed(reason, message); });
        return;
    }
    // The list is built now but stored only in the callback, so until then Products() is empty and
    // a purchase fails as PurchasingUnavailable.
    auto catalogue = Catalogue(products);
    Later(Delay("initializeDelay"), "OnInitialized", {{"products", catalogue}},
          [this, catalogue = std::move(catalogue)] {
              products_ = catalogue;
              listener_->OnInitialized(products_);
              // What an earlier run paid for but did not finish is handed over again.
              for (const auto& purchase : unfinished_) {
                  // The saved purchase goes out with its old transaction id and adds no new entry,
                  // so the application can recognise a repeat.
                  Deliver(purchase, 0.0);
              }
          });
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    Record("InitiatePurchase", {{"productId", productId}});
    if (listener_ == nullptr) {
        Log::Warning("A purchase of \"" + productId + "\" was asked for before the store was initialised.");
        return;
    }
    const StoreProduct* product = Find(productId);
    // An empty list covers a start that is still pending or has failed. It is tested before the
    // lookup result, which would otherwise report such a purchase as ProductUnavailable.
    if (products_.empty()) {
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // Null means the id was never registered; a false flag means it was registered but the
    // settings hold no price entry for it.
    if (product == nullptr || !product->availableToPurchase) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (purchasing_) {
        Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // The product's own outcome wins over the general one, and that over "success". Any text other
    // than "cancel", "fail" or "deferred" leads to payment.
    const auto outcome =
        Setting<std::string>("outcomes/" + productId, Setting<std::string>("outcome", "success"));
    if (outcome == "cancel" || outcome == "fail") {
        Fail(productId, outcome == "cancel" ? PurchaseFailureReason::UserCancelled
                                            : PurchaseFailureReason::PaymentDeclined);
        return;
    }
    purchasing_ = true;
    if (outcome == "deferred") {
        // The product is captured by value because the pointer leads into products_, which the
        // initialisation callback replaces.
        Later(Delay("purchaseDelay"), "OnPurchaseDeferred", {{"product", *product}},
              [this, product = *product] {
                  // Waiting for approval does not block other purchases. With a purchaseDelay of 1
                  // and a deferredDelay of 5, the deferral is reported at 1 second, when the
                  // transaction is also saved, and the handover follows at 6.
                  purchasing_ = false;
                  listener_->OnPurchaseDeferred(product);
                  Pay(product, Delay("deferredDelay"));
              });
        return;
    }
    Pay(*product, Delay("purchaseDelay"));
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& productId) {
    Record("ConfirmPendingPurchase", {{"productId", productId}});
    // The match is by product, so of two unfinished purchases of one product a single call closes
    // the earlier entry only.
    if (!Finish([&](const StorePurchase& purchase) { return purchase.product.id == productId; })) {
        Log::Warning("The store has no pending purchase of \"" + productId + "\" to confirm.");
    }
}

std::optional<SubscriptionInfo> SimulatedStore::GetSubscriptionInfo(const StorePurchase& purchase) const {
    if (purchase.product.type != ProductType::Subscription) {
        return std::nullopt;
    }
    // Parsing without exceptions turns malformed text into a discarded value, which is not an
    // object and so ends as nullopt below.
    const json receipt = json::parse(purchase.receipt, nullptr, false);
    const auto bought = receipt.is_object() ? receipt.find(kPurchaseDate) : receipt.end();
    if (bought == receipt.end() || !bought->is_string()) {
        return std::nullopt;
    }
    // The format must stay the one Pay writes the date with, or no subscription could be read
    // back.
    const std::optional<DateTime> purchaseDate = DateTime::ParseExact(bought->get<std::string>(), "o");
    if (!purchaseDate) {
        return std::nullopt;
    }
    // With the default 7 days, a purchase on 1 March at 12:00 expires on 8 March at 12:00, and
    // counts as expired from that very moment.
    const DateTime expireDate = purchaseDate->AddDays(Setting<double>("subscriptionDays", 7.0));
    return SubscriptionInfo{
        .productId = purchase.product.id,
        .purchaseDate = *purchaseDate,
        .expireDate = expireDate,
        .isExpired = expireDate <= DateTime::UtcNow() ? StoreAnswer::True : StoreAnswer::False};
}

std::filesystem::path SimulatedStore::transactionsFile() {
    return Paths::persistentDataPath() / "store_transactions.json";
}

std::vector<StoreProduct> SimulatedStore::Catalogue(const std::vector<ProductDefinition>& definitions) const {
    const auto priced = Setting<json>("products", json::array());
    std::vector<StoreProduct> products;
    // The result keeps the order of the definitions, and a product without a price entry stays in
    // it, marked unavailable. If several entries share an id, the first one sets the price.
    for (const auto& definition : definitions) {
        StoreProduct product{.id = definition.id, .type = definition.type};
        const auto entry = std::find_if(priced.begin(), priced.end(), [&](const json& item) {
            return item.value("id", "") == definition.id;
        });
        if (entry != priced.end()) {
            product.availableToPurchase = true;
            product.localizedPriceString = entry->value("priceText", "");
            product.localizedPrice = entry->value("price", 0.0);
            product.isoCurrencyCode = entry->value("currency", "");
        }
        products.push_back(std::move(product));
    }
    return products;
}

const StoreProduct* SimulatedStore::Find(const std::string& productId) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& product) { return product.id == productId; });
    // The pointer stays valid only until products_ is replaced, so callers do not keep it across a
    // delay.
    return found == products_.end() ? nullptr : &*found;
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Later(Delay("purchaseDelay"), "OnPurchaseFailed", {{"productId", productId}, {"reason", reason}},
          [this, productId, reason] {
              // A refusal because of another open purchase must leave the flag set, since that
              // other purchase is still waiting for its answer.
              if (reason != PurchaseFailureReason::ExistingPurchasePending) {
                  purchasing_ = false;
              }
              listener_->OnPurchaseFailed(Find(productId), reason);
          });
}

void SimulatedStore::Pay(const StoreProduct& product, double seconds) {
    // The counter is saved with the list, so ids go on across runs: after "sim-1" and "sim-2" the
    // file holds 3.
    const std::string transactionId = "sim-" + std::to_string(nextTransaction_++);
    json receipt = {{"Store", "SimulatedStore"}, {"TransactionID", transactionId}, {"Payload", ""}};
    if (product.type == ProductType::Subscription) {
        receipt[kPurchaseDate] = DateTime::UtcNow().ToString("o");
    }
    StorePurchase purchase{.product = product, .transactionId = transactionId, .receipt = receipt.dump()};
    // Saved before the handover is scheduled, so a payment survives a run that ends during the
    // delay.
    unfinished_.push_back(purchase);
    SaveTransactions();
    Deliver(purchase, seconds);
}

void SimulatedStore::Deliver(const StorePurchase& purchase, double seconds) {
    Later(seconds, "ProcessPurchase", purchase, [this, purchase] {
        // Cleared before the listener is called, so that it can start the next purchase from
        // within ProcessPurchase.
        purchasing_ = false;
        if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) {
            return;
        }
        // Matching by transaction id leaves other purchases of the same product alone. If the
        // listener has already confirmed this one, nothing matches and the false result is
        // ignored.
        Finish([&](const StorePurchase& open) { return open.transactionId == purchase.transactionId; });
    });
}

bool SimulatedStore::Finish(const std::function<bool(const StorePurchase&)>& match) {
    const auto found = std::find_if(unfinished_.begin(), unfinished_.end(), match);
    if (found == unfinished_.end()) {
        return false;
    }
    unfinished_.erase(found);
    SaveTransactions();
    return true;
}

void SimulatedStore::LoadTransactions() {
    unfinished_.clear();
    const bool read = StateFile::Read(transactionsFile(), "store transactions", [this](const json& saved) {
        unfinished_ = saved.at("unfinished").get<std::vector<StorePurchase>>();
        nextTransaction_ = saved.at("nextTransaction").get<int>();
    });
    if (!read) {
        // The list is filled before the counter is read, so a read that fails in between could
        // leave entries behind.
        unfinished_.clear();
    }
}

void SimulatedStore::SaveTransactions() const {
    StateFile::Write(transactionsFile(),
                     {{"nextTransaction", nextTransaction_}, {"unfinished", unfinished_}});
}

}  // namespace platform

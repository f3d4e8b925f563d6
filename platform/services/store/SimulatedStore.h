#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/SimulatedService.h"
#include "platform/services/store/Store.h"

namespace platform {

// The platform store offline. It sells the products that the "Store" section of services.json prices;
// each purchase ends as that section's outcome for the product ("success", "cancel", "fail" or
// "deferred"). A paid purchase stays unfinished, in a file in the persistent-data folder, until the
// application completes or confirms it, and is handed over again after the next start's initialisation.
// A subscription's receipt carries its purchase time; it runs for the section's "subscriptionDays".
class SimulatedStore : public Store, private SimulatedService {
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    bool purchasing_ = false;
    std::vector<StorePurchase> unfinished_;
    int nextTransaction_ = 1;

public:
    // Reads its settings from the current services.json.
    SimulatedStore();

    // The Store calls, simulated as above.
    void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    std::vector<StoreProduct> Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StorePurchase& purchase) const override;

    // The file of unfinished purchases.
    static std::filesystem::path transactionsFile();

private:
    // The registered products with the prices of the settings; those without a price are not for sale.
    std::vector<StoreProduct> Catalogue(const std::vector<ProductDefinition>& definitions) const;
    // The initialised store's product, or null.
    const StoreProduct* Find(const std::string& productId) const;
    // Answers OnPurchaseFailed after the purchase delay.
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    // Takes the payment: the purchase is unfinished from now on and handed over after `seconds`.
    void Pay(const StoreProduct& product, double seconds);
    // Hands `purchase` to the listener after `seconds`; a completed one is finished.
    void Deliver(const StorePurchase& purchase, double seconds);
    // Drops the first unfinished purchase that `match` picks; false when there is none.
    bool Finish(const std::function<bool(const StorePurchase&)>& match);
    void LoadTransactions();
    void SaveTransactions() const;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/store/ProductDefinition.h"
#include "platform/services/store/StoreListener.h"
#include "platform/services/store/StoreProduct.h"
#include "platform/services/store/StorePurchase.h"
#include "platform/services/store/SubscriptionInfo.h"

namespace platform {

// The platform store behind the in-app purchasing package.
class Store {
public:
    virtual ~Store() = default;

    // Starts the store with the application's products; answers through `listener`, which must outlive the
    // store's use, and then hands over the purchases left unfinished by an earlier run.
    virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
    // The registered products with their store data; empty before the store is initialised.
    virtual std::vector<StoreProduct> Products() const = 0;
    // Starts buying the product; the answer comes through ProcessPurchase, OnPurchaseFailed or
    // OnPurchaseDeferred.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes the product's purchase that ProcessPurchase left pending.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // The subscription a purchase bought, read from its receipt; nullopt for another product or a receipt
    // that tells none.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const StorePurchase& purchase) const = 0;
};

}  // namespace platform

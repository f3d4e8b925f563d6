#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/store/StoreProduct.h"
#include "platform/services/store/StorePurchase.h"

namespace platform {

// Whether the application has granted a purchase; a pending one stays unfinished in the store and is
// handed over again at the next start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

NLOHMANN_JSON_SERIALIZE_ENUM(PurchaseProcessingResult, {{PurchaseProcessingResult::Complete, "Complete"},
                                                        {PurchaseProcessingResult::Pending, "Pending"}})

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

NLOHMANN_JSON_SERIALIZE_ENUM(InitializationFailureReason,
                             {{InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
                              {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
                              {InitializationFailureReason::AppNotKnown, "AppNotKnown"}})

// Why a purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

NLOHMANN_JSON_SERIALIZE_ENUM(PurchaseFailureReason,
                             {{PurchaseFailureReason::Unknown, "Unknown"},
                              {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
                              {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
                              {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
                              {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
                              {PurchaseFailureReason::UserCancelled, "UserCancelled"},
                              {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
                              {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"}})

// The store's callbacks, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    // The store is ready and sells `products`.
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    // The store could not start.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A paid purchase to grant; Pending keeps it unfinished until ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    // A purchase failed or was cancelled; `product` is null for an id the store does not know.
    virtual void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) = 0;
    // The payment was deferred (awaiting approval); ProcessPurchase follows once it is approved.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

}  // namespace platform

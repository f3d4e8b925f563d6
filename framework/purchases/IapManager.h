#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/store/StoreListener.h"
#include "platform/services/store/SubscriptionInfo.h"

namespace Orrivane::Util {
class LogClassPrinter;
}

namespace Orrivane::Core {

// The store wrapper: starts the platform store with the product ids of the three categories, starts
// purchases and turns the store's callbacks into one answer per request, and answers price and currency
// queries from the store's product data. It is the store's listener, a component on its own object that
// survives scene loads; only the purchase facade calls it.
//
// A paid purchase that no request is waiting for (one the store hands over again after a crash, a
// deferred payment approved later, an answer that came after its request gave up) is kept unfinished
// and handed to the unsolicited-purchase handler; the store finishes it only once the handler granted it.
class IapManager : public platform::Behaviour, public platform::StoreListener {
public:
    // The answer of one purchase request: whether the product was bought.
    using OnPurchaseCallback = std::function<void(bool)>;
    // The answer of one subscription request: whether it was bought and, when the store tells it, what
    // the subscription is.
    using OnSubscriptionPurchaseCallback =
        std::function<void(bool, const std::optional<platform::SubscriptionInfo>&)>;
    // Grants a paid purchase nobody waited for; false keeps it unfinished for a later start.
    using UnsolicitedHandler = std::function<bool(const std::string& productId)>;

    // How a pre-discount price is printed in a currency.
    struct FakePricePrettyInfo {
        bool UseDecimals = false;
        std::string ValueOfDecimalPlaces;
    };

    // The one component, made by the first Init.
    static inline platform::Ref<IapManager> singleton;

    // Makes the component when needed and starts the store, unless it is started; `initCallback` (may be
    // empty) hears the result once. While a start is under way later callers wait for the same one.
    static void Init(std::function<void(bool)> initCallback, const std::vector<std::string>& consumable,
                     const std::vector<std::string>& nonConsumable,
                     const std::vector<std::string>& subscription);
    // Buys a consumable or non-consumable product; `onPurchaseCallback` hears the answer once, at once
    // when the store is not started or does not sell the product.
    static void BuyProductID(const std::string& productId, OnPurchaseCallback onPurchaseCallback);
    // Buys a subscription product, likewise; a refusal answers (false, nothing).
    static void BuySubscription(const std::string& productId, OnSubscriptionPurchaseCallback callback);
    // Whether the store is started.
    static bool IsInitialized();
    // Answers every waiting request "not bought" (starts with false) and forgets them: a payment that
    // still comes goes to the unsolicited handler.
    static void AbandonRequests();
    // Installs the handler of unsolicited purchases (empty removes it) and hands it those kept so far.
    static void SetUnsolicitedHandler(UnsolicitedHandler handler);

    // The store's ISO currency code of the product; empty when unknown.
    static std::string GetProductCurrencyCode(const std::string& productId);
    // "USD 6.99": the code and the store's price; empty when unknown.
    static std::string GetProductPrice(const std::string& productId);
    // The store's price number; 0 when unknown.
    static double GetProductPriceDecimal(const std::string& productId);
    // A higher pre-discount price for `discountPercent` (below 100); empty when unknown.
    static std::string GetProductPriceWithFakeDiscount(const std::string& productId, float discountPercent);
    // The pre-discount price text of `localPrice` in `currencyCode`: its last digits cut to zero and the
    // decimals of the currency's style ("USD 9.99", "KRW 14100").
    static std::string CalcFakePrice(const std::string& currencyCode, double localPrice,
                                     float discountPercent);

    // The store's callbacks.
    void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StorePurchase& purchase) override;
    void OnPurchaseFailed(const platform::StoreProduct* product,
                          platform::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const platform::StoreProduct& product) override;

private:
    // The registered products with the store's data; empty until the store is started.
    std::vector<platform::StoreProduct> products_;
    bool initialized_ = false;
    // A store start is under way.
    bool initializing_ = false;
    // Everyone waiting for the start under way, answered once each.
    std::vector<std::function<void(bool)>> _initCallbacks;
    // The running request (one of the two callbacks) and its product.
    OnPurchaseCallback _onPurchaseCallback;
    OnSubscriptionPurchaseCallback _onSubscriptionPurchaseCallback;
    std::string purchaseProductId_;
    // Paid purchases nobody waited for, not granted yet.
    std::vector<std::string> unsolicited_;

    // Starts the store with the lists, unless it is started.
    void InitializePurchasing(const std::vector<std::string>& consumable,
                              const std::vector<std::string>& nonConsumable,
                              const std::vector<std::string>& subscription);
    // Answers every waiting start with `result`.
    void AnswerInit(bool result);
    // Starts buying the product the running request names, or answers it "not bought" when the store is
    // not started or does not sell it; `function` names the log lines.
    void StartPurchase(const std::string& function);
    // Whether a request is waiting.
    bool HasRequest() const { return _onPurchaseCallback || _onSubscriptionPurchaseCallback; }
    // Answers the running request with `bought` (and a subscription's information) and forgets it.
    void AnswerPurchase(bool bought, const std::optional<platform::SubscriptionInfo>& info = std::nullopt);
    // Hands the kept unsolicited purchases to the handler; the granted ones are finished.
    void GrantUnsolicited();
    // The started store's product, or nullptr after logging why (`function`'s stop lines).
    static const platform::StoreProduct* Product(const std::string& function, const std::string& productId);
    // The made component; made (on an object of its own, surviving scene loads) when there is none.
    static IapManager& Instance();
    static const std::map<std::string, FakePricePrettyInfo>& FakePricePrettyInfoSet();
    static Util::LogClassPrinter& Printer();

    static inline UnsolicitedHandler unsolicitedHandler_;
};

}  // namespace Orrivane::Core

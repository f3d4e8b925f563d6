#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/store/SubscriptionInfo.h"

namespace Orrivane::Util {
class LogClassPrinter;
}

namespace Orrivane::Core {

// The purchase facade between the catalogue and buy flow and the store wrapper: it keeps each category's
// store product ids and attribution tokens, starts the store with them at start-up, refuses purchases
// while the remote configuration asks for a newer version, forwards purchases to the store wrapper and
// reports the revenue of each completed purchase.
class PaymentManager {
public:
    // The category of a completed purchase, as the purchase report names it.
    enum class EProductCategory : std::int32_t { Consumable = 0, Nonconsumable = 1, Subscription = 2 };
    // Whether a product was bought.
    using PurchaseCallback = std::function<void(bool)>;
    // Whether a subscription was bought and, when the store tells it, what it is.
    using SubscriptionCallback = std::function<void(bool, const std::optional<platform::SubscriptionInfo>&)>;

    // Replace a category's product ids (the catalogue, at the start of a run).
    static void RegistConsumable(const std::vector<std::string>& items);
    static void RegistNonConsumable(const std::vector<std::string>& items);
    static void RegistSubscription(const std::vector<std::string>& items);
    // Replace a category's attribution tokens, position for position with its ids.
    static void RegistAdjustConsumable(const std::vector<std::string>& items);
    static void RegistAdjustNonConsumable(const std::vector<std::string>& items);
    static void RegistAdjustSubscription(const std::vector<std::string>& items);
    // Replaces both token lists at once.
    static void RegistAdjustIds(const std::vector<std::string>& consumable,
                                const std::vector<std::string>& non_consumable);

    // The application's start-up step: starts the store wrapper and returns at once.
    static void Initialize();
    // Makes sure the store wrapper is started; `doneCallback` (may be empty) hears whether it is.
    static void InitIapManager(std::function<void(bool)> doneCallback);
    // Buy one product; `callback` hears once whether it was bought.
    static void PurchaseConsumable(PurchaseCallback callback, const std::string& product_id);
    static void PurchaseNonConsumable(PurchaseCallback callback, const std::string& product_id);
    // Buys one subscription; `doneCallback` hears once whether it was bought, with the store's
    // information of it when bought (nothing when not).
    static void PurchaseSubscription(SubscriptionCallback doneCallback, const std::string& productId);
    // Whether the store wrapper is started.
    static bool InitializedIAP();
    // Forwards to the store wrapper.
    static std::string GetProductCurrencyCode(const std::string& productId);
    static std::string GetProductPrice(const std::string& product_id);
    static std::string GetProductPriceWithFakeDiscount(const std::string& productId, float discountPercent);

    // Installs who grants a paid purchase nobody waited for (empty removes it); a granted one is
    // reported like any completed purchase.
    static void RegistUnsolicitedPurchase(std::function<bool(const std::string& productId)> handler);
    // The buy flow gave up waiting: every request under way is answered "not bought" and a payment that
    // still comes is granted as an unsolicited purchase.
    static void AbandonPurchase();

private:
    // What tells the consumable and non-consumable purchase steps apart.
    struct Kind;
    static const Kind kConsumable;
    static const Kind kNonConsumable;
    static const Kind kSubscription;

    // Runs `purchase` unless the remote minimum version is newer than this build; then shows the update
    // popup and answers `callback` "not bought".
    static void CheckMinimumVersion(const std::string& function, const std::string& productId,
                                    const std::function<void()>& purchase, const PurchaseCallback& callback);
    // Whether `minimum` names a newer version than `current` (same part count).
    static bool IsNewer(const std::vector<std::string_view>& minimum,
                        const std::vector<std::string_view>& current);
    static void Purchase(const Kind& kind, PurchaseCallback callback, const std::string& productId);
    static void Buy(const Kind& kind, PurchaseCallback callback, const std::string& productId);
    static void _PurchaseSubscription(const SubscriptionCallback& doneCallback, const std::string& productId);
    // The store wrapper's answer to a subscription purchase.
    static void OnSubscribed(const SubscriptionCallback& doneCallback, const std::string& productId,
                             bool bought, const std::optional<platform::SubscriptionInfo>& info);
    static void OnComplete(const Kind& kind, const std::string& productId, const PurchaseCallback& callback,
                           bool bought);
    // Reports a completed purchase with its revenue in cents, read from the price in the id.
    static void SendPurchaseAnalytics(const std::string& productId, const std::string& adjustToken,
                                      const std::string& purchaseType);
    // The attribution token at `index` of the kind's list; empty when there is none.
    static std::string TokenAt(const Kind& kind, std::size_t index);
    // Reports a granted unsolicited purchase under its category.
    static void ReportUnsolicited(const std::string& productId);
    // Replaces `list`; the lists start afresh with each run.
    static void Replace(std::optional<std::vector<std::string>>& list, const std::vector<std::string>& items);
    static Util::LogClassPrinter& Printer();

    static inline std::optional<std::vector<std::string>> _consumable;
    static inline std::optional<std::vector<std::string>> _nonConsumable;
    static inline std::optional<std::vector<std::string>> _subscription;
    static inline std::optional<std::vector<std::string>> _adjust_consumable;
    static inline std::optional<std::vector<std::string>> _adjust_nonConsumable;
    static inline std::optional<std::vector<std::string>> _adjust_subscription;
    // Whether the lists are set to start afresh with the next run.
    static inline bool runScoped_ = false;
};

}  // namespace Orrivane::Core

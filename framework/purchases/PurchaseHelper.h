#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/LogClassPrinter.h"
#include "framework/purchases/EBuyResult.h"
#include "framework/purchases/ECurrencyCode.h"
#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"
#include "framework/purchases/PurchasedInfo.h"
#include "framework/purchases/SubscribeInfo.h"
#include "platform/core/routines/Routine.h"
#include "platform/services/store/SubscriptionInfo.h"

namespace Orrivane::LaunchOps::IAP_v2 {

class PurchaseItem;

// The entry through which the game buys store products, by catalogue category and name. It allows one
// purchase at a time, settles the purchase currency, hands the product id to the purchase facade,
// remembers bought non-consumables in the owned-items file "iapv2_ph", tells the listeners of every
// completed purchase and answers the caller. It grants nothing: the game does, on Success.
//
// A paid purchase nobody waited for (one the store hands over again after a crash, a deferred payment
// approved later) is granted through the listeners: recorded when it is a non-consumable, raised, and
// only then finished in the store. It waits, unfinished, until a listener is registered.
class PurchaseHelper {
public:
    // Hears a completed purchase.
    using PurchasedListener = std::function<void(EProductCategory, EProductName)>;
    // Hears a completed subscription purchase.
    using SubscribedListener = std::function<void(EProductName)>;

    static constexpr const char* FILE_NAME = "iapv2_ph";
    static constexpr const char* JNN_CATEGORY = "c";
    static constexpr const char* JNN_INFOS = "is";
    static constexpr bool UseEncript = true;
    // How long a purchase waits for the store's answer before it answers Fail: longer than any store sheet
    // stays open. A payment that comes later is granted as an unsolicited purchase.
    static constexpr float kAnswerTimeoutSeconds = 300.0f;

    // The currency used for prices and product ids; unknown until the first InitCurrencyCode.
    static inline ECurrencyCode CurrencyCodeEnum = ECurrencyCode::unknown;
    // True from the start of a purchase until its answer is delivered.
    static inline bool IsProcessing = false;

    // Whether the currency is settled.
    static bool IsInitedCurrencyCodeEnum() { return CurrencyCodeEnum != ECurrencyCode::unknown; }
    // Buys one product; `doneCallback` (may be empty) hears the result once: Fail at once while busy or
    // for a product the catalogue does not hold, else when the purchase has ended.
    static void TryBuy(EProductCategory category, EProductName name,
                       std::function<void(EBuyResult)> doneCallback);
    // Settles the currency from the store's code of the first catalogue product that has one (usd when
    // none is known), unless it is settled and `forced` is off; then calls `doneCallback` (may be empty).
    static void InitCurrencyCode(const std::function<void()>& doneCallback, bool forced);
    // The catalogue price text of the product, or "-" (and false when the catalogue has no such product).
    static bool TryGetPrice(EProductCategory category, EProductName name, std::string& price);
    // Adds a listener of completed purchases; answers the id that removes it.
    static int RegistOnPurchasedProduct(PurchasedListener listener);
    static void UnregistOnPurchasedProduct(int id);
    // Adds a listener of completed subscription purchases; answers the id that removes it.
    static int RegistOnSubscribed(SubscribedListener listener);
    static void UnregistOnSubscribed(int id);
    // Records an owned product (saved when asked); the record, or nothing (logged) without an item. A
    // product already recorded keeps its record and nothing is written.
    static std::optional<PurchasedInfo> AddPurchasedInfo(const PurchaseItem* item, bool saveToLocal);
    // Records an owned subscription from the store's information (saved when asked); nothing (logged)
    // without an item or without information. A subscription already recorded keeps its record.
    static std::optional<SubscribeInfo> AddSubscriptionInfo(
        const PurchaseItem* item, const std::optional<platform::SubscriptionInfo>& info, bool saveToLocal);
    // Reads the owned-items file, once per run; a missing or unreadable file gives an empty set.
    static void LoadFromLocal();
    // Writes the owned-items file from the set.
    static void SaveToLocal();

private:
    // One category's owned records, in the order they were added.
    struct OwnedCategory {
        EProductCategory category = EProductCategory::Unknown;
        std::vector<std::shared_ptr<PurchasedInfo>> infos;

        // The record of `name`, or nullptr.
        const PurchasedInfo* Find(EProductName name) const;
    };

    // The routine of one purchase, on the app's routine host.
    static platform::Routine Co_TryBuy(const PurchaseItem* item,
                                       std::function<void(EBuyResult)> doneCallback);
    // Grants a paid purchase nobody waited for; false keeps it unfinished.
    static bool OnUnsolicitedPurchase(const std::string& productId);
    // The catalogue item sold under `productId`, or nullptr.
    static const PurchaseItem* ItemOf(const std::string& productId);
    // Raises the purchase listeners.
    static void RaisePurchased(EProductCategory category, EProductName name);
    // Raises the subscription listeners.
    static void RaiseSubscribed(EProductName name);
    // Reads one element of the file into the set; false when its category does not read.
    static bool LoadElement(const nlohmann::json& element);
    // The category's records in the set, made when missing.
    static OwnedCategory& OwnedOf(EProductCategory category);
    // Makes the run's state start afresh with the next run.
    static void EnsureRunScope();
    static Util::LogClassPrinter& Printer();

    // Absent until the first LoadFromLocal.
    static inline std::optional<std::vector<OwnedCategory>> owned_;
    static inline std::map<int, PurchasedListener> OnPurchasedProductListener;
    static inline std::map<int, SubscribedListener> OnSubscribedListener;
    static inline int nextListenerId_ = 1;
    static inline bool runScoped_ = false;
};

}  // namespace Orrivane::LaunchOps::IAP_v2

/*
 * Runs purchases by product id against registered id lists. A request passes the minimum-version
 * gate and the checks of its id, starts the store when needed, buys, reports the payment to
 * analytics and answers its callback. Consumables and non-consumables share one path driven by a
 * Kind, while subscriptions have their own because their answer carries more. The lists are shared
 * static state: a token belongs to the id at the same position, and ids have to be registered
 * before the store starts, since they are handed over then.
 */
#include "framework/purchases/PaymentManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/RunScope.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/purchases/IapManager.h"
#include "framework/util/StringExtension.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

namespace Orrivane::Core {

namespace {

using AppUpdateNotify::AppUpdateNotifyManager;

// What a product id costs when the price cannot be read from it: 2.99.
constexpr int kFallbackCents = 299;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A version gate's key counts as off when it is absent, empty or "0".
bool IsOff(const std::string& value) {
    return value.empty() || value == "0";
}

// Lets a list that was never registered be read like an empty one. The result refers to the list
// itself, so it must not be kept across a new registration.
const std::vector<std::string>& OrEmpty(const std::optional<std::vector<std::string>>& list) {
    static const std::vector<std::string> empty;
    return list ? *list : empty;
}

// The position of `id` in `list`, or nullopt.
std::optional<std::size_t> IndexOf(const std::optional<std::vector<std::string>>& list,
                                   const std::string& id) {
    const auto& ids = OrEmpty(list);
    const auto found = std::ranges::find(ids, id);
    return found != ids.end() ? std::optional(static_cast<std::size_t>(found - ids.begin())) : std::nullopt;
}

// A caller without a callback hears nothing.
PaymentManager::PurchaseCallback Answerable(PaymentManager::PurchaseCallback callback) {
    // Calling an empty std::function throws, so a do-nothing one replaces it here and the later
    // steps call it without a check.
    return callback ? std::move(callback) : [](bool) {};
}

}  // namespace

// What differs between the categories, so that one body of Purchase, Buy and OnComplete serves two
// of them. Their callbacks hold a Kind by reference and may run later, so it must be one of the
// static constants, not a local.
struct PaymentManager::Kind {
    const char* purchaseFunction;
    const char* stepFunction;
    const char* completeFunction;
    // The type text of the purchase report.
    const char* type;
    // Pointers to the manager's lists rather than copies, so a list registered after these
    // constants were built is the one that gets read.
    std::optional<std::vector<std::string>>* ids;
    std::optional<std::vector<std::string>>* tokens;
    const char* emptyList;
    const char* buyLabel;
    // Consumables name the product in their start-up lines, non-consumables log the token they found.
    bool consumable;
    const char* initFailed;
};

const PaymentManager::Kind PaymentManager::kConsumable = {"PurchaseConsumable",
                                                          "_PurchaseConsumable",
                                                          "OnComplete_Consumalbe",
                                                          "Consumable",
                                                          &_consumable,
                                                          &_adjust_consumable,
                                                          "consumable is null or empty. product_id: ",
                                                          "product_id: ",
                                                          true,
                                                          "Faild to initialize IapManager. productId: "};
const PaymentManager::Kind PaymentManager::kNonConsumable = {"PurchaseNonConsumable",
                                                             "_PurchaseNonConsumable",
                                                             "OnComplete_NonConsumalbe",
                                                             "NonConsumable",
                                                             &_nonConsumable,
                                                             &_adjust_nonConsumable,
                                                             "nonConsumable is null or empty. product_id: ",
                                                             "productId: ",
                                                             false,
                                                             "Failed to initialize IapManager. productId: "};

const PaymentManager::Kind PaymentManager::kSubscription = {"PurchaseSubscription",
                                                            "_PurchaseSubscription",
                                                            "_PurchaseSubscription",
                                                            "Subscription",
                                                            &_subscription,
                                                            &_adjust_subscription,
                                                            "subscription is null or empty.",
                                                            "productId: ",
                                                            false,
                                                            "failed to initialize iap manager"};

// Stores a new list in place of the old one and, once per engine run, arranges for all six lists
// to be reset at shutdown, so that ids from one run do not carry over into the next.
void PaymentManager::Replace(std::optional<std::vector<std::string>>& list,
                             const std::vector<std::string>& items) {
    if (!runScoped_ && platform::Engine::HasCurrent()) {
        runScoped_ = true;
        AnalyticsV2::ResetAtShutdown([] {
            // Cleared so that the first registration of the next run arranges its own reset; left
            // true, that run's lists would not be reset.
            runScoped_ = false;
            for (auto* each : {&_consumable, &_nonConsumable, &_subscription, &_adjust_consumable,
                               &_adjust_nonConsumable, &_adjust_subscription}) {
                each->reset();
            }
        });
    }
    list = items;
}

void PaymentManager::RegistConsumable(const std::vector<std::string>& items) {
    Replace(_consumable, items);
}

void PaymentManager::RegistNonConsumable(const std::vector<std::string>& items) {
    Replace(_nonConsumable, items);
}

void PaymentManager::RegistSubscription(const std::vector<std::string>& items) {
    Replace(_subscription, items);
}

void PaymentManager::RegistAdjustConsumable(const std::vector<std::string>& items) {
    Replace(_adjust_consumable, items);
}

void PaymentManager::RegistAdjustNonConsumable(const std::vector<std::string>& items) {
    Replace(_adjust_nonConsumable, items);
}

void PaymentManager::RegistAdjustSubscription(const std::vector<std::string>& items) {
    Replace(_adjust_subscription, items);
}

// Replaces two token lists in one call and leaves the subscription tokens alone. Each list has to
// follow the order of its id list, as tokens are found by position.
void PaymentManager::RegistAdjustIds(const std::vector<std::string>& consumable,
                                     const std::vector<std::string>& non_consumable) {
    Printer()
        .GetFuncPrinter("RegistAdjustIds")
        .Begin("consumableCount: " + std::to_string(consumable.size()) +
               ",  nonconsumableCount: " + std::to_string(non_consumable.size()));
    Replace(_adjust_consumable, consumable);
    Replace(_adjust_nonConsumable, non_consumable);
}

void PaymentManager::Initialize() {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Initialize");
    log.Begin();
    InitIapManager(nullptr);
    log.End();
}

// Hands the three id lists to IapManager as they are now. Once the store is started the lists are
// not passed again, so ids registered after that do not reach it.
void PaymentManager::InitIapManager(std::function<void(bool)> doneCallback) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("InitIapManager");
    log.Begin();
    if (IapManager::IsInitialized()) {
        log.End("Already initialized.");
        if (doneCallback) {
            // Runs before this function returns, whereas a store start may answer later, so
            // callers must cope with both orders.
            doneCallback(true);
        }
        return;
    }
    log.Call("IapManager.Init");
    IapManager::Init(
        [doneCallback = std::move(doneCallback)](bool result) {
            Printer()
                .GetFuncPrinter("InitIapManager")
                .Callback("IapManager.Init", std::string("result: ") + TrueFalse(result));
            if (doneCallback) {
                doneCallback(result);
            }
        },
        OrEmpty(_consumable), OrEmpty(_nonConsumable), OrEmpty(_subscription));
}

// The gate gets two ways on, the lambda that starts the purchase and the callback to refuse with,
// and takes one of them. Both hold copies, since the popup or the store can answer after this call
// has returned.
void PaymentManager::PurchaseConsumable(PurchaseCallback callback, const std::string& product_id) {
    callback = Answerable(std::move(callback));
    CheckMinimumVersion(
        kConsumable.purchaseFunction, product_id,
        [callback, product_id] { Purchase(kConsumable, callback, product_id); }, callback);
}

void PaymentManager::PurchaseNonConsumable(PurchaseCallback callback, const std::string& product_id) {
    callback = Answerable(std::move(callback));
    CheckMinimumVersion(
        kNonConsumable.purchaseFunction, product_id,
        [callback, product_id] { Purchase(kNonConsumable, callback, product_id); }, callback);
}

// The gate refuses through a callback with a plain bool, so the last lambda adapts the
// subscription callback to it and supplies no subscription information.
void PaymentManager::PurchaseSubscription(SubscriptionCallback doneCallback, const std::string& productId) {
    if (!doneCallback) {
        doneCallback = [](bool, const std::optional<platform::SubscriptionInfo>&) {};
    }
    CheckMinimumVersion(
        kSubscription.purchaseFunction, productId,
        [doneCallback, productId] { _PurchaseSubscription(doneCallback, productId); },
        [doneCallback](bool bought) { doneCallback(bought, std::nullopt); });
}

void PaymentManager::_PurchaseSubscription(const SubscriptionCallback& doneCallback,
                                           const std::string& productId) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(kSubscription.stepFunction);
    log.Begin("productId: " + productId);
    // The first failing test gives the reason. All three come before InitIapManager, so an unknown
    // id does not cause a store start.
    const char* refusal = productId.empty()                    ? "productId is null or empty."
                          : OrEmpty(_subscription).empty()     ? kSubscription.emptyList
                          : !IndexOf(_subscription, productId) ? "not found product."
                                                               : nullptr;
    if (refusal != nullptr) {
        log.Stop(refusal);
        doneCallback(false, std::nullopt);
        return;
    }
    // The store is started again before every subscription, started or not.
    log.Call("InitIapManager");
    InitIapManager([doneCallback, productId](bool result) {
        const Util::FuncLogPrinter& step = Printer().GetFuncPrinter(kSubscription.stepFunction);
        step.Callback("InitIapManager", std::string("result: ") + TrueFalse(result));
        if (!result) {
            step.Stop(kSubscription.initFailed);
            doneCallback(false, std::nullopt);
            return;
        }
        step.Call("IapManager.BuySubscription", kSubscription.buyLabel + productId);
        IapManager::BuySubscription(
            productId,
            [doneCallback, productId](bool bought, const std::optional<platform::SubscriptionInfo>& info) {
                OnSubscribed(doneCallback, productId, bought, info);
            });
    });
}

// A failure drops any information that came with it. A success is reported to analytics before the
// caller hears of it, and its information may still be absent.
void PaymentManager::OnSubscribed(const SubscriptionCallback& doneCallback, const std::string& productId,
                                  bool bought, const std::optional<platform::SubscriptionInfo>& info) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(kSubscription.stepFunction);
    log.Callback("IapManager.BuySubscription", "productId: " + productId + ",  result: " + TrueFalse(bought));
    if (!bought) {
        log.Stop("failed to purchase");
        doneCallback(false, std::nullopt);
        return;
    }
    const std::size_t index = IndexOf(_subscription, productId).value_or(0);
    SendPurchaseAnalytics(productId, TokenAt(kSubscription, index), kSubscription.type);
    log.End();
    doneCallback(true, info);
}

// Decides whether a purchase may go on under the running app version. If the minimum is newer, the
// update popup is shown instead and the request ends with false whichever answer the user gives.
void PaymentManager::CheckMinimumVersion(const std::string& function, const std::string& productId,
                                         const std::function<void()>& purchase,
                                         const PurchaseCallback& callback) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(function);
    log.Begin("productId: " + productId);
    log.Proc("CIS");
    const std::string minimum =
        LaunchOps::Util::StringExtension::RemoteConfigToString(Statics::RemoteConfig::IAP_CIS);
    const std::string storePage =
        LaunchOps::Util::StringExtension::RemoteConfigToString(Statics::RemoteConfig::USPATH_A);
    const std::string& current = platform::Application::version();
    log.Log("mv: " + minimum + ", cv: " + current);
    // Both values are needed: without a store page there is nowhere to send the user, so the
    // purchase goes on even if a minimum is set.
    if (IsOff(minimum) || IsOff(storePage)) {
        purchase();
        log.End("OPTION OFF");
        return;
    }
    const std::vector<std::string_view> minimumParts = platform::Text::Split(minimum, '.');
    const std::vector<std::string_view> currentParts = platform::Text::Split(current, '.');
    // Versions such as 1.2 and 1.2.0 have two and three parts and are not compared; the purchase
    // goes on. The equal count is also what lets IsNewer index both vectors with one counter.
    if (minimumParts.size() != currentParts.size()) {
        purchase();
        log.End("INVALID OPTION");
        return;
    }
    const bool newer = IsNewer(minimumParts, currentParts);
    log.Log(std::string("imv: ") + TrueFalse(newer));
    if (!newer) {
        purchase();
        log.End();
        return;
    }
    log.Call("UpdateNotifyHelper.ShowPopup");
    // The answer can come later, so the lambda keeps its own copies; function in particular may
    // refer to a temporary string made from a Kind's text.
    AppUpdateNotifyManager::ShowPopup(
        [function, callback, storePage](AppUpdateNotifyManager::EResult result) {
            const Util::FuncLogPrinter& answer = Printer().GetFuncPrinter(function);
            answer.Callback("UpdateNotifyHelper.ShowPopup",
                            "result: " + platform::Enum<AppUpdateNotifyManager::EResult>::Name(result));
            if (result == AppUpdateNotifyManager::EResult::NotNow) {
                answer.End("CIS IS NOT NOW.");
                callback(false);
                return;
            }
            answer.End("CIS IS UPDATE.");
            // Choosing the update also counts as not bought: the purchase is not resumed, so the
            // user has to ask for it again.
            callback(false);
            platform::Application::OpenURL(storePage);
            answer.End();
        });
}

// Compares part by part as numbers, and the first difference decides. For minimum 1.10.0 and
// current 1.9.5 the first parts match, then 10 > 9 gives true; as text, 1.10.0 would sort first.
// Equal versions give false, and a part that does not parse counts as 0.
bool PaymentManager::IsNewer(const std::vector<std::string_view>& minimum,
                             const std::vector<std::string_view>& current) {
    for (std::size_t i = 0; i < minimum.size(); ++i) {
        const int wanted = platform::Number::ParseInteger<int>(minimum[i]).value_or(0);
        const int have = platform::Number::ParseInteger<int>(current[i]).value_or(0);
        if (wanted != have) {
            return wanted > have;
        }
    }
    return false;
}

void PaymentManager::Purchase(const Kind& kind, PurchaseCallback callback, const std::string& productId) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(kind.stepFunction);
    log.Begin("productId: " + productId);
    if (productId.empty()) {
        log.Stop("Invalid product_id. product_id: " + productId);
        callback(false);
        return;
    }
    if (OrEmpty(*kind.ids).empty()) {
        log.Stop(kind.emptyList + productId);
        callback(false);
        return;
    }
    if (!IndexOf(*kind.ids, productId)) {
        log.Stop("Not found product. product_id: " + productId);
        callback(false);
        return;
    }
    // A started store is used directly. Otherwise the purchase continues in the callback of the
    // start, and a failed start answers false without trying to buy.
    if (IapManager::IsInitialized()) {
        Buy(kind, std::move(callback), productId);
        return;
    }
    log.Call("InitIapManager", kind.consumable ? "productId: " + productId : std::string());
    InitIapManager([&kind, callback = std::move(callback), productId](bool result) {
        const Util::FuncLogPrinter& step = Printer().GetFuncPrinter(kind.stepFunction);
        step.Callback("InitIapManager", std::string("result: ") + TrueFalse(result) +
                                            (kind.consumable ? ",  productId: " + productId : std::string()));
        if (!result) {
            step.Stop(kind.initFailed + productId);
            callback(false);
            return;
        }
        Buy(kind, callback, productId);
    });
}

void PaymentManager::Buy(const Kind& kind, PurchaseCallback callback, const std::string& productId) {
    Printer().GetFuncPrinter(kind.stepFunction).Call("IapManager.BuyProductID", kind.buyLabel + productId);
    IapManager::BuyProductID(productId, [&kind, callback = std::move(callback), productId](bool bought) {
        Printer()
            .GetFuncPrinter(kind.stepFunction)
            .Callback("IapManager.BuyProductID",
                      "productId: " + productId + ",  result: " + TrueFalse(bought));
        OnComplete(kind, productId, callback, bought);
    });
}

// Sends the report first and answers the caller last, so the report is out before any code of the
// caller runs. A purchase that was not made is only logged and answered.
void PaymentManager::OnComplete(const Kind& kind, const std::string& productId,
                                const PurchaseCallback& callback, bool bought) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(kind.completeFunction);
    log.Begin("productId: " + productId + ",  result: " + TrueFalse(bought));
    if (bought) {
        const std::size_t index = IndexOf(*kind.ids, productId).value_or(0);
        const std::string token = TokenAt(kind, index);
        if (!kind.consumable) {
            log.Log("find productIndex. index: " + std::to_string(index) + ",  adjustToken: " + token);
        }
        SendPurchaseAnalytics(productId, token, kind.type);
    }
    log.End();
    callback(bought);
}

// Reports a payment in US cents read from the product id, not from the store's local price. The
// part after the last underscore is taken as dollars: pack_4.99 gives 499. An id without an
// underscore, or with a last part that is no number, such as pack_small, gives the fallback of
// 299.
void PaymentManager::SendPurchaseAnalytics(const std::string& productId, const std::string& adjustToken,
                                           const std::string& purchaseType) {
    if (productId.empty() || adjustToken.empty() || purchaseType.empty()) {
        return;
    }
    const std::vector<std::string_view> parts = platform::Text::Split(productId, '_');
    float amount = static_cast<float>(kFallbackCents);
    if (parts.size() > 1) {
        const std::optional<float> price = platform::Number::ParseFloat(parts.back());
        amount = price ? *price * 100.0f : static_cast<float>(kFallbackCents);
    }
    // 4.99 has no exact float value, so multiplying by 100 may land just beside 499; rounding
    // removes this, where a plain cast could cut it to 498.
    const int cents = static_cast<int>(platform::Number::RoundHalfToEven(amount));
    // The texts must match the type fields of the Kind constants exactly; anything else is
    // reported as a subscription.
    const EProductCategory category = purchaseType == "Consumable"      ? EProductCategory::Consumable
                                      : purchaseType == "NonConsumable" ? EProductCategory::Nonconsumable
                                                                        : EProductCategory::Subscription;
    AnalyticsV2::AnalyticsSender::PaymentEvent().ReportPurchase(category, adjustToken, "USD", cents,
                                                                purchaseType, productId, "none");
}

// Tokens pair with ids by position: the product at index 2 uses the third token. A missing or
// shorter token list gives an empty string, for which SendPurchaseAnalytics sends nothing.
std::string PaymentManager::TokenAt(const Kind& kind, std::size_t index) {
    const auto& tokens = OrEmpty(*kind.tokens);
    return index < tokens.size() ? tokens[index] : std::string();
}

bool PaymentManager::InitializedIAP() {
    return IapManager::IsInitialized();
}

std::string PaymentManager::GetProductCurrencyCode(const std::string& productId) {
    return IapManager::GetProductCurrencyCode(productId);
}

std::string PaymentManager::GetProductPrice(const std::string& product_id) {
    return IapManager::GetProductPrice(product_id);
}

std::string PaymentManager::GetProductPriceWithFakeDiscount(const std::string& productId,
                                                            float discountPercent) {
    return IapManager::GetProductPriceWithFakeDiscount(productId, discountPercent);
}

// Wraps the handler so that a payment nobody was waiting for is reported once it is granted. A
// refused one stays unfinished and can be offered again, so reporting it already could count it
// twice.
void PaymentManager::RegistUnsolicitedPurchase(std::function<bool(const std::string& productId)> handler) {
    // An empty handler must reach IapManager as empty, which removes the installed one; wrapped in
    // the lambda it would look present and throw when called.
    if (!handler) {
        IapManager::SetUnsolicitedHandler(nullptr);
        return;
    }
    IapManager::SetUnsolicitedHandler([handler = std::move(handler)](const std::string& productId) {
        if (!handler(productId)) {
            return false;
        }
        ReportUnsolicited(productId);
        return true;
    });
}

// Finds the category by looking the id up in the registered lists, consumables first, and reports
// under the first match. An id found in neither list is granted without a report.
void PaymentManager::ReportUnsolicited(const std::string& productId) {
    for (const Kind* kind : {&kConsumable, &kNonConsumable}) {
        if (const auto index = IndexOf(*kind->ids, productId)) {
            SendPurchaseAnalytics(productId, TokenAt(*kind, *index), kind->type);
            return;
        }
    }
}

// Waiting purchases hear false through their usual callbacks, so they are logged and answered but
// not reported. A payment arriving afterwards goes to the handler set by
// RegistUnsolicitedPurchase.
void PaymentManager::AbandonPurchase() {
    IapManager::AbandonRequests();
}

Util::LogClassPrinter& PaymentManager::Printer() {
    static Util::LogClassPrinter printer("IAP.PaymentManager", "#55aacc");
    return printer;
}

}  // namespace Orrivane::Core

/*
 * Stands between the game and the platform store, turning the store's events into one answer per
 * request. Init queues callbacks and starts the store, and OnInitialized or OnInitializeFailed
 * answers them. A purchase parks its callback and product id, then ends in AnswerPurchase, whether
 * it succeeds, fails, is deferred or is abandoned. Purchases that match no waiting request go to
 * the unsolicited handler, or are kept until one accepts them. The price getters read the product
 * list received at initialization and give empty or zero results before that.
 */
#include "framework/purchases/IapManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/analytics/RunScope.h"
#include "framework/app/LogClassPrinter.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"
#include "platform/services/store/Store.h"

namespace Orrivane::Core {

namespace {

// Relies on the type's JSON form being a string; get would throw if it were a number.
std::string TypeName(platform::ProductType type) {
    return nlohmann::json(type).get<std::string>();
}

// Builds one list for the store in the order consumable, non-consumable, subscription. The logged
// index starts again at 0 for each type, so it is not the position in the result.
std::vector<platform::ProductDefinition> Definitions(const std::vector<std::string>& consumable,
                                                     const std::vector<std::string>& nonConsumable,
                                                     const std::vector<std::string>& subscription,
                                                     const Util::FuncLogPrinter& log) {
    std::vector<platform::ProductDefinition> definitions;
    const auto add = [&](const std::vector<std::string>& ids, platform::ProductType type) {
        for (std::size_t index = 0; index < ids.size(); ++index) {
            log.Log("Add: [" + std::to_string(index) + "], " + TypeName(type) + ", " + ids[index]);
            definitions.push_back({.id = ids[index], .type = type});
        }
    };
    add(consumable, platform::ProductType::Consumable);
    add(nonConsumable, platform::ProductType::NonConsumable);
    add(subscription, platform::ProductType::Subscription);
    return definitions;
}

// The subscription's information, field by field.
void LogSubscription(const Util::FuncLogPrinter& log, const std::optional<platform::SubscriptionInfo>& info) {
    if (!info) {
        log.Log("subscription info: none");
        return;
    }
    log.Log("  - productId: " + info->productId);
    log.Log("  - purchaseDate: " + info->purchaseDate.ToString("o"));
    log.Log("  - expireDate: " + info->expireDate.ToString("o"));
    // The answer has three states, and "Unsupported" is logged as such rather than passed off as
    // not expired.
    const platform::StoreAnswer expired = info->isExpired;
    log.Log(std::string("  - isExpired: ") + (expired == platform::StoreAnswer::True    ? "True"
                                              : expired == platform::StoreAnswer::False ? "False"
                                                                                        : "Unsupported"));
}

}  // namespace

// While a start is under way, a further call only joins the queue, and its product lists are not
// used. Once the store is up, the call is answered at once with true.
void IapManager::Init(std::function<void(bool)> initCallback, const std::vector<std::string>& consumable,
                      const std::vector<std::string>& nonConsumable,
                      const std::vector<std::string>& subscription) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin();
    IapManager& manager = Instance();
    if (initCallback) {
        manager._initCallbacks.push_back(std::move(initCallback));
    }
    if (!manager.initializing_) {
        manager.InitializePurchasing(consumable, nonConsumable, subscription);
    }
    log.End();
}

void IapManager::InitializePurchasing(const std::vector<std::string>& consumable,
                                      const std::vector<std::string>& nonConsumable,
                                      const std::vector<std::string>& subscription) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("InitializePurchasing");
    log.Begin();
    // Answers the whole queue, which includes the callback Init has just added. The lists given
    // this time are ignored.
    if (initialized_) {
        AnswerInit(true);
        log.Stop("Already initialized.");
        return;
    }
    // Raised before the store is called, because AnswerInit lowers it. Were it raised afterwards,
    // an answer given during Initialize would leave it up, and later Init calls would wait without
    // starting anything.
    initializing_ = true;
    const auto definitions =
        Definitions(consumable, nonConsumable, subscription, Printer().GetFuncPrinter("AddProductToBuilder"));
    platform::Services::Get<platform::Store>().Initialize(*this, definitions);
    log.End();
}

void IapManager::BuyProductID(const std::string& productId, OnPurchaseCallback onPurchaseCallback) {
    Printer().GetFuncPrinter("BuyProductID").Begin("productId: " + productId);
    IapManager& manager = Instance();
    // One answer per request: a request still waiting is answered before it is replaced.
    manager.AnswerPurchase(false);
    // Stored only after the old request is answered, since AnswerPurchase empties both callbacks
    // and the product id.
    manager._onPurchaseCallback = std::move(onPurchaseCallback);
    manager.purchaseProductId_ = productId;
    manager.StartPurchase("BuyProductID");
}

// Same path as BuyProductID, but the callback also receives the subscription's information. As the
// old request is cleared first, at most one of the two callback slots is filled.
void IapManager::BuySubscription(const std::string& productId, OnSubscriptionPurchaseCallback callback) {
    Printer().GetFuncPrinter("BuySubscription").Begin("productId: " + productId);
    IapManager& manager = Instance();
    manager.AnswerPurchase(false);
    manager._onSubscriptionPurchaseCallback = std::move(callback);
    manager.purchaseProductId_ = productId;
    manager.StartPurchase("BuySubscription");
}

void IapManager::StartPurchase(const std::string& function) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(function);
    // A copy is needed because AnswerPurchase clears the member, and the log line after
    // InitiatePurchase still needs the id if the store answers during that call.
    const std::string productId = purchaseProductId_;
    if (!initialized_) {
        log.Stop("not initialized.");
        AnswerPurchase(false);
        return;
    }
    // An unknown product and one that cannot be bought right now end alike: the request is
    // answered false and the store is not asked.
    const auto product = std::ranges::find(products_, productId, &platform::StoreProduct::id);
    if (product == products_.end() || !product->availableToPurchase) {
        log.Stop("either is not found or is not available for purchase. productId: " + productId);
        AnswerPurchase(false);
        return;
    }
    log.Proc("purchasing product asynchronously. productId: " + productId +
             ",  definitionId: " + product->id);
    platform::Services::Get<platform::Store>().InitiatePurchase(productId);
    log.End("productId: " + productId);
}

// Reads the singleton without creating it, so asking has no side effect.
bool IapManager::IsInitialized() {
    return singleton && singleton->initialized_;
}

// Answers the waiting start and purchase with false but cancels nothing in the store. If the
// abandoned payment still arrives, it matches no request and takes the unsolicited path in
// ProcessPurchase.
void IapManager::AbandonRequests() {
    if (!singleton) {
        return;
    }
    Printer().GetFuncPrinter("AbandonRequests").Proc("productId: " + singleton->purchaseProductId_);
    singleton->AnswerInit(false);
    singleton->AnswerPurchase(false);
}

void IapManager::SetUnsolicitedHandler(UnsolicitedHandler handler) {
    // The shutdown reset is registered only when a handler goes from absent to present, so
    // replacing one handler with another adds no second reset.
    if (!unsolicitedHandler_ && handler) {
        AnalyticsV2::ResetAtShutdown([] { unsolicitedHandler_ = nullptr; });
    }
    unsolicitedHandler_ = std::move(handler);
    // Purchases kept earlier are offered to the new handler straight away. Without a manager there
    // can be none, and the static handler simply waits for one.
    if (singleton) {
        singleton->GrantUnsolicited();
    }
}

void IapManager::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    Printer()
        .GetFuncPrinter("OnInitialized")
        .Begin("controller is not null: True,  extensions is not null: True");
    // Products and flag are set before the callbacks run, so a callback can read a price or start
    // a purchase immediately.
    products_ = products;
    initialized_ = true;
    AnswerInit(true);
}

// Leaves initialized_ as it was and lowers initializing_ through AnswerInit, so a later Init can
// try again.
void IapManager::OnInitializeFailed(platform::InitializationFailureReason reason,
                                    const std::string& message) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OnInitializeFailed");
    log.Begin("reason: " + nlohmann::json(reason).get<std::string>() + ",  message: " + message);
    log.End();
    AnswerInit(false);
}

// The return value decides who finishes the purchase: Complete closes it with the store, Pending
// leaves it open until GrantUnsolicited confirms it. The requester's callback runs before Complete
// is returned.
platform::PurchaseProcessingResult IapManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("ProcessPurchase");
    log.Begin();
    // Both tests count: a payment for another product, or one arriving when nobody waits, must not
    // answer the current request.
    if (HasRequest() && purchase.product.id == purchaseProductId_) {
        if (purchase.product.type != platform::ProductType::Subscription) {
            log.Proc(TypeName(purchase.product.type));
            log.End();
            AnswerPurchase(true);
            return platform::PurchaseProcessingResult::Complete;
        }
        const auto info = platform::Services::Get<platform::Store>().GetSubscriptionInfo(purchase);
        log.Proc("Subscription");
        LogSubscription(log, info);
        log.End();
        AnswerPurchase(true, info);
        return platform::PurchaseProcessingResult::Complete;
    }
    log.Proc("unsolicited. productId: " + purchase.product.id);
    if (unsolicitedHandler_ && unsolicitedHandler_(purchase.product.id)) {
        log.End("granted. productId: " + purchase.product.id);
        return platform::PurchaseProcessingResult::Complete;
    }
    // With no handler, or one that refuses, the id is remembered so that SetUnsolicitedHandler can
    // offer it again.
    unsolicited_.push_back(purchase.product.id);
    log.End("pending. productId: " + purchase.product.id);
    return platform::PurchaseProcessingResult::Pending;
}

void IapManager::OnPurchaseFailed(const platform::StoreProduct* product,
                                  platform::PurchaseFailureReason reason) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OnPurchaseFailed");
    log.Begin("productId: " + (product != nullptr ? product->id : std::string("null")) +
              ",  reason: " + nlohmann::json(reason).get<std::string>());
    log.End();
    // A failure without a product is taken to concern the current request. One for a different
    // product leaves the request waiting.
    if (product == nullptr || product->id == purchaseProductId_) {
        AnswerPurchase(false);
    }
}

void IapManager::OnPurchaseDeferred(const platform::StoreProduct& product) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OnPurchaseDeferred");
    // The payment awaits approval, which may take days: the request is answered now and the approved
    // payment is granted as an unsolicited purchase.
    log.Begin("productId: " + product.id);
    log.End();
    if (product.id == purchaseProductId_) {
        AnswerPurchase(false);
    }
}

// The flag is lowered and the queue taken out before the callbacks run. A callback that calls Init
// after a failure therefore starts a new attempt, and its own callback joins a fresh queue instead
// of the one being walked.
void IapManager::AnswerInit(bool result) {
    initializing_ = false;
    std::vector<std::function<void(bool)>> waiting = std::move(_initCallbacks);
    _initCallbacks.clear();
    for (const auto& callback : waiting) {
        callback(result);
    }
}

// Both slots and the id are emptied before any callback runs, so a callback may start the next
// purchase without losing it. A second answer to the same request finds empty slots and does
// nothing.
void IapManager::AnswerPurchase(bool bought, const std::optional<platform::SubscriptionInfo>& info) {
    OnPurchaseCallback callback = std::exchange(_onPurchaseCallback, nullptr);
    OnSubscriptionPurchaseCallback subscriptionCallback =
        std::exchange(_onSubscriptionPurchaseCallback, nullptr);
    purchaseProductId_.clear();
    if (callback) {
        callback(bought);
    }
    if (subscriptionCallback) {
        // Information is passed on only with a purchase; it can still be absent then, when the
        // store supplied none.
        subscriptionCallback(bought, bought ? info : std::nullopt);
    }
}

void IapManager::GrantUnsolicited() {
    if (!unsolicitedHandler_) {
        return;
    }
    // Works on a separate list because refused ids go back into unsolicited_ during the loop. With
    // three kept ids and only the second refused, that one alone remains.
    const std::vector<std::string> kept = std::move(unsolicited_);
    unsolicited_.clear();
    for (const std::string& productId : kept) {
        if (unsolicitedHandler_(productId)) {
            // ProcessPurchase answered Pending for this id, so the store needs this explicit
            // confirmation once it is granted.
            platform::Services::Get<platform::Store>().ConfirmPendingPurchase(productId);
        } else {
            unsolicited_.push_back(productId);
        }
    }
}

std::string IapManager::GetProductCurrencyCode(const std::string& productId) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("GetProductCurrencyCode");
    log.Begin("productId: " + productId);
    const platform::StoreProduct* product = Product("GetProductCurrencyCode", productId);
    if (product == nullptr) {
        return {};
    }
    log.End("currencyCode: " + product->isoCurrencyCode);
    return product->isoCurrencyCode;
}

// Joins the ISO code and the number, as in "USD 4.99", rather than using the store's own formatted
// text. An unknown product gives an empty string.
std::string IapManager::GetProductPrice(const std::string& productId) {
    const platform::StoreProduct* product = Product("GetProductPrice", productId);
    return product != nullptr
               ? product->isoCurrencyCode + " " + platform::Number::ToString(product->localizedPrice)
               : std::string();
}

// Zero also stands for "store not ready" or "product not found", so it cannot be told apart from a
// price of zero.
double IapManager::GetProductPriceDecimal(const std::string& productId) {
    const platform::StoreProduct* product = Product("GetProductPriceDecimal", productId);
    return product != nullptr ? product->localizedPrice : 0.0;
}

std::string IapManager::GetProductPriceWithFakeDiscount(const std::string& productId, float discountPercent) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("GetProductPriceWithFakeDiscount");
    log.Begin("productId: " + productId +
              ",  discountPercent: " + platform::Number::ToString(discountPercent));
    const platform::StoreProduct* product = Product("GetProductPriceWithFakeDiscount", productId);
    if (product == nullptr) {
        return {};
    }
    const std::string fake =
        CalcFakePrice(product->isoCurrencyCode, product->localizedPrice, discountPercent);
    log.Log("  - lp: " + platform::Number::ToString(product->localizedPrice));
    log.Log("  - cc: " + product->isoCurrencyCode);
    log.Log("  - ps: " + product->localizedPriceString);
    log.Log("  - fp: " + fake);
    log.End();
    return fake;
}

// Works back to the price before the discount, then makes it look like a list price. USD 4.99 at
// 50 percent gives 9.98, cut to 9 and shown as "USD 9.99". IDR 79000 at 20 percent gives 98750,
// shown as "IDR 98700". The discount must stay below 100, where the divisor reaches zero.
std::string IapManager::CalcFakePrice(const std::string& currencyCode, double localPrice,
                                      float discountPercent) {
    static const FakePricePrettyInfo noDecimals{false, "00"};
    // A currency without a style, such as IDR, is shown as a whole number; the "00" is then not
    // used.
    const auto style = FakePricePrettyInfoSet().find(currencyCode);
    const FakePricePrettyInfo& pretty = style != FakePricePrettyInfoSet().end() ? style->second : noDecimals;
    // The store's prices are decimal numbers: a quotient that lands on a whole number stays whole.
    const double raised = localPrice / (1.0 - static_cast<double>(discountPercent) * 0.01);
    // The tiny factor lifts 9.9999999999999 just past 10, so it truncates to 10 instead of 9,
    // while 9.98 still gives 9.
    auto value = static_cast<std::int64_t>(std::trunc(raised * (1.0 + 1e-12)));
    const int digits = static_cast<int>(std::to_string(value).size());
    // Zeroes the trailing digits but keeps at least the first two: 87 stays 87, 123 becomes 120,
    // and from four digits on the last two go, so 1234 becomes 1200.
    if (digits > 2) {
        std::int64_t scale = 1;
        for (int cut = std::min(digits - 2, 2); cut > 0; --cut) {
            scale *= 10;
        }
        value = value / scale * scale;
    }
    std::string text = currencyCode + " " + std::to_string(value);
    // The decimals come from the currency's style, not from the calculation, whose fraction has
    // already been dropped.
    if (pretty.UseDecimals) {
        text += "." + pretty.ValueOfDecimalPlaces;
    }
    return text;
}

// Shared lookup of the price getters; the function name is passed in so the log shows which one
// failed. The pointer leads into products_, so it must not be kept past a new OnInitialized, which
// replaces that list.
const platform::StoreProduct* IapManager::Product(const std::string& function, const std::string& productId) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter(function);
    if (!IsInitialized()) {
        log.Stop("store controller is null. productId: " + productId);
        return nullptr;
    }
    const auto& products = singleton->products_;
    const auto found = std::ranges::find(products, productId, &platform::StoreProduct::id);
    if (found == products.end()) {
        log.Stop("not found product. productId: " + productId);
        return nullptr;
    }
    return &*found;
}

// Created on first use and kept across scene changes, because the store is given a reference to
// this object and reports to it later.
IapManager& IapManager::Instance() {
    if (!singleton) {
        platform::GameObject* object = platform::GameObject::Create("IapManager");
        singleton = object->AddComponent<IapManager>();
        platform::Object::DontDestroyOnLoad(object);
    }
    return *singleton;
}

// Built once, on first use. Codes are matched exactly in upper case, so "usd" would get no
// decimals.
const std::map<std::string, IapManager::FakePricePrettyInfo>& IapManager::FakePricePrettyInfoSet() {
    static const std::map<std::string, FakePricePrettyInfo> set = [] {
        const FakePricePrettyInfo t99{true, "99"};
        const FakePricePrettyInfo t98{true, "98"};
        const FakePricePrettyInfo t90{true, "90"};
        std::map<std::string, FakePricePrettyInfo> styles;
        for (const char* code : {"USD", "EUR", "ZAR", "NZD", "RON", "BGN", "SAR", "AED", "GBP", "AUD", "EGP",
                                 "QAR", "CAD", "TRY", "PLN"}) {
            styles[code] = t99;
        }
        styles["SGD"] = t98;
        for (const char* code : {"MYR", "BRL", "ILS", "PEN"}) {
            styles[code] = t90;
        }
        return styles;
    }();
    return set;
}

// One printer, made on first use, serves both the static and the member functions.
Util::LogClassPrinter& IapManager::Printer() {
    static Util::LogClassPrinter printer("IAP.IapManager", "#3399cc");
    return printer;
}

}  // namespace Orrivane::Core

/*
 * Carries a store purchase from the game's request to its answer. TryBuy finds the catalogue item
 * and starts the Co_TryBuy routine, which settles the currency, asks PaymentManager to buy, waits
 * for the answer, records what is owned, tells the listeners and answers the caller last. Payments
 * without a waiting request enter through OnUnsolicitedPurchase and take the same
 * record-then-raise steps. Both paths share the currency and the owned set, which must be loaded
 * before a record is added because each save rewrites the whole file.
 */
#include "framework/purchases/PurchaseHelper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/analytics/RunScope.h"
#include "framework/app/App.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/purchases/DataBase.h"
#include "framework/purchases/PaymentManager.h"
#include "framework/util/CoroutineWaiter.h"
#include "platform/core/loop/Engine.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::IAP_v2 {

namespace {

std::string CategoryName(EProductCategory category) {
    return platform::Enum<EProductCategory>::Name(category);
}

std::string ProductName(EProductName name) {
    return platform::Enum<EProductName>::Name(name);
}

// Accepts null because AddPurchasedInfo and AddSubscriptionInfo log their item before they check
// it.
std::string Describe(const PurchaseItem* item) {
    return "category: " + (item != nullptr ? CategoryName(item->CategoryEnum) : std::string("null")) +
           ",  name: " + (item != nullptr ? ProductName(item->NameEnum) : std::string("null"));
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void PurchaseHelper::TryBuy(EProductCategory category, EProductName name,
                            std::function<void(EBuyResult)> doneCallback) {
    EnsureRunScope();
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("TryBuy");
    log.Begin("category: " + CategoryName(category) + ",  name: " + ProductName(name));
    // Only for the refusals below: it refers to the parameter, so it must not outlive this call.
    // The purchase itself answers through `completion`, which holds a copy.
    const auto answer = [&doneCallback](EBuyResult result) {
        if (doneCallback) {
            doneCallback(result);
        }
    };
    // A refused request leaves the flag alone, since it belongs to the purchase still under way.
    if (IsProcessing) {
        log.Stop("Already processing other job");
        answer(EBuyResult::Fail);
        return;
    }
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    if (item == nullptr) {
        log.Stop("not found purchaseItem.  category: " + CategoryName(category) +
                 ",  name: " + ProductName(name));
        answer(EBuyResult::Fail);
        return;
    }
    // The earlier records have to be in memory before this purchase adds one. Otherwise the save
    // would write a file holding the new record alone.
    LoadFromLocal();
    // Set only after the refusals, which therefore need not clear it, and before the routine
    // starts, because the routine may reach `completion` at once.
    IsProcessing = true;
    log.Call("Co_TryBuy");
    // Shared on the heap because `completion` is copied into the routine: the copy run there and
    // the one kept here must see the same flag.
    const auto answered = std::make_shared<bool>(false);
    auto completion = [answered, doneCallback](EBuyResult result) {
        *answered = true;
        // Cleared before the caller is told, so the callback may start the next purchase straight
        // away.
        IsProcessing = false;
        const Util::FuncLogPrinter& done = Printer().GetFuncPrinter("TryBuy");
        done.Callback("Co_TryBuy", "result: " + platform::Enum<EBuyResult>::Name(result));
        done.End();
        if (doneCallback) {
            doneCallback(result);
        }
    };
    const platform::RoutineHandle handle = Core::App::Coroutine(Co_TryBuy(item, completion));
    // A routine that already finished is not running either, so the handle alone cannot tell
    // "ended" from "never started". Without the flag, a purchase that ended at once would be
    // answered a second time, with Fail.
    if (!*answered && !handle.IsRunning()) {
        // Without the app's routine host the purchase never starts; the caller still gets its answer.
        completion(EBuyResult::Fail);
    }
}

// Runs one purchase from currency to answer. `item` is borrowed and read again after both waits,
// so the catalogue must keep it in place until the routine ends.
platform::Routine PurchaseHelper::Co_TryBuy(const PurchaseItem* item,
                                            std::function<void(EBuyResult)> doneCallback) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_TryBuy");
    log.Begin(Describe(item));
    const auto waiter = std::make_shared<Util::CoroutineWaiter>();
    log.Proc("InitCurrencyCode");
    // The callback runs before InitCurrencyCode returns, so the signal comes ahead of the wait
    // below. The currency has to be settled before ProductId() is read and before a record is
    // stamped with it.
    InitCurrencyCode([waiter] { waiter->Signal(); }, false);
    co_await waiter->Wait();

    // The store's answer, once; one that comes after the time-out is ignored.
    const auto answer = std::make_shared<std::optional<bool>>();
    const auto subscription = std::make_shared<std::optional<platform::SubscriptionInfo>>();
    // Captures shared pointers by value, so an answer that arrives after the routine has ended
    // still finds its state alive.
    const auto onAnswer = [answer, waiter](bool purchased) {
        if (!answer->has_value()) {
            *answer = purchased;
            waiter->Signal();
        }
    };
    const EProductCategory category = item->CategoryEnum;
    const EProductName name = item->NameEnum;
    const char* function = category == EProductCategory::Consumable      ? "PurchaseConsumable"
                           : category == EProductCategory::Nonconsumable ? "PurchaseNonConsumable"
                                                                         : "PurchaseSubscription";
    log.Call(function);
    if (category == EProductCategory::Consumable) {
        Core::PaymentManager::PurchaseConsumable(onAnswer, item->ProductId());
    } else if (category == EProductCategory::Nonconsumable) {
        Core::PaymentManager::PurchaseNonConsumable(onAnswer, item->ProductId());
    } else {
        Core::PaymentManager::PurchaseSubscription(
            [onAnswer, answer, subscription](bool purchased,
                                             const std::optional<platform::SubscriptionInfo>& info) {
                // The information is stored before onAnswer signals the waiter, so it is there
                // when the routine resumes. It is taken with the first answer only, which keeps
                // the two values from the same reply.
                if (!answer->has_value()) {
                    *subscription = info;
                }
                onAnswer(purchased);
            },
            item->ProductId());
    }
    // The same waiter is used a second time, now with a limit of 300 seconds. Whether the time ran
    // out is read from `answer`, which is still empty in that case.
    co_await waiter->Wait(kAnswerTimeoutSeconds);
    if (!answer->has_value()) {
        log.Stop("no answer in time. " + Describe(item));
        *answer = false;
        // The answer is set to false first, so a "not bought" reply to this abandoned request is
        // ignored by onAnswer, and the final line always has a value to read.
        Core::PaymentManager::AbandonPurchase();
    } else if (category == EProductCategory::Subscription) {
        log.Callback(function, std::string("result: ") + TrueFalse(**answer) +
                                   ",  hasInfo: " + TrueFalse(subscription->has_value()));
        if (**answer) {
            const std::optional<SubscribeInfo> record = AddSubscriptionInfo(item, *subscription, true);
            // Paid without information: the subscription is not recorded, but the player paid for it.
            RaiseSubscribed(record ? record->NameEnum : name);
        }
    } else {
        const bool purchased = **answer;
        log.Callback(function, std::string("result: ") + TrueFalse(purchased));
        // Consumables are not recorded, as they can be bought again. The non-consumable is saved
        // before the listeners run, so they already find it in the owned set.
        if (purchased && category == EProductCategory::Nonconsumable) {
            AddPurchasedInfo(item, true);
        }
        if (purchased) {
            RaisePurchased(category, name);
        }
    }
    log.End();
    doneCallback(**answer ? EBuyResult::Success : EBuyResult::Fail);
}

// Walks the catalogue until a store code parses to a known currency. If the first product has no
// code, the second has one that parses to unknown and the third has a known one, the third
// decides. The callback runs before the method returns on every path, also when nothing had to be
// done. A forced call that gets no code from any product keeps the currency settled earlier.
void PurchaseHelper::InitCurrencyCode(const std::function<void()>& doneCallback, bool forced) {
    EnsureRunScope();
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("InitCurrencyCode");
    log.Begin(std::string("forced: ") + TrueFalse(forced));
    if (IsInitedCurrencyCodeEnum() && !forced) {
        log.Stop("Already inited and not forced");
    } else {
        for (const RawData& entry : DataBase::RawDataEnumerator()) {
            const std::string code = Core::PaymentManager::GetProductCurrencyCode(entry.ProductId);
            if (code.empty()) {
                continue;
            }
            CurrencyCodeEnum = DataBase::ParseCurrencyCode(code);
            if (IsInitedCurrencyCodeEnum()) {
                break;
            }
        }
        if (!IsInitedCurrencyCodeEnum()) {
            CurrencyCodeEnum = ECurrencyCode::usd;
            log.Log("find currencyCode. currencyCodeEnum: " +
                    platform::Enum<ECurrencyCode>::Name(CurrencyCodeEnum));
        }
        log.End();
    }
    if (doneCallback) {
        doneCallback();
    }
}

// `price` is written on both paths, so a caller's old text does not survive a failed lookup.
bool PurchaseHelper::TryGetPrice(EProductCategory category, EProductName name, std::string& price) {
    price = "-";
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    if (item == nullptr) {
        return false;
    }
    price = item->Price();
    return true;
}

// The first listener also installs the handler for unsolicited payments. It is put in the map
// beforehand because OnUnsolicitedPurchase refuses payments while the map is empty.
int PurchaseHelper::RegistOnPurchasedProduct(PurchasedListener listener) {
    EnsureRunScope();
    // Both listener kinds draw from one counter that is not reset between runs, so an id left from
    // an earlier run does not remove a newer listener.
    const int id = nextListenerId_++;
    OnPurchasedProductListener.emplace(id, std::move(listener));
    if (OnPurchasedProductListener.size() == 1) {
        Core::PaymentManager::RegistUnsolicitedPurchase(&OnUnsolicitedPurchase);
    }
    return id;
}

void PurchaseHelper::UnregistOnPurchasedProduct(int id) {
    // The handler is withdrawn only when this call removed the last listener; an unknown id
    // changes nothing.
    if (OnPurchasedProductListener.erase(id) > 0 && OnPurchasedProductListener.empty()) {
        Core::PaymentManager::RegistUnsolicitedPurchase(nullptr);
    }
}

int PurchaseHelper::RegistOnSubscribed(SubscribedListener listener) {
    EnsureRunScope();
    const int id = nextListenerId_++;
    OnSubscribedListener.emplace(id, std::move(listener));
    return id;
}

void PurchaseHelper::UnregistOnSubscribed(int id) {
    OnSubscribedListener.erase(id);
}

void PurchaseHelper::RaiseSubscribed(EProductName name) {
    // Iterates over a copy, so listeners may register or unregister during the call. One removed
    // meanwhile still hears this purchase, and one added hears the next.
    const auto listeners = OnSubscribedListener;
    for (const auto& [id, listener] : listeners) {
        listener(name);
    }
}

void PurchaseHelper::RaisePurchased(EProductCategory category, EProductName name) {
    // A listener may unregister itself while it hears the purchase.
    const auto listeners = OnPurchasedProductListener;
    for (const auto& [id, listener] : listeners) {
        listener(category, name);
    }
}

// Returning false leaves the payment unfinished in the store, so both refusals come before
// anything is recorded or raised. True is returned only after the record is made and the listeners
// have run.
bool PurchaseHelper::OnUnsolicitedPurchase(const std::string& productId) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OnUnsolicitedPurchase");
    log.Begin("productId: " + productId);
    const PurchaseItem* item = ItemOf(productId);
    if (item == nullptr) {
        log.Error("not found purchaseItem. productId: " + productId);
        return false;
    }
    if (OnPurchasedProductListener.empty()) {
        log.Stop("no listener yet. productId: " + productId);
        return false;
    }
    // The record names the purchase currency, as a requested purchase's does.
    InitCurrencyCode(nullptr, false);
    LoadFromLocal();
    if (item->CategoryEnum == EProductCategory::Nonconsumable) {
        AddPurchasedInfo(item, true);
    }
    RaisePurchased(item->CategoryEnum, item->NameEnum);
    log.End(Describe(item));
    return true;
}

// Compares every id in an item's metadata rather than only the current ProductId(), so a payment
// made under another of its ids is still matched. Subscriptions are not searched, and their ids
// give nullptr.
const PurchaseItem* PurchaseHelper::ItemOf(const std::string& productId) {
    for (const EProductCategory category : {EProductCategory::Consumable, EProductCategory::Nonconsumable}) {
        for (const PurchaseItem* item : DataBase::GetAllItemEnumerator(category)) {
            for (const CurrencyBaseMetaData& data : item->MetaData) {
                if (data.ProductId == productId) {
                    return item;
                }
            }
        }
    }
    return nullptr;
}

std::optional<PurchasedInfo> PurchaseHelper::AddPurchasedInfo(const PurchaseItem* item, bool saveToLocal) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("AddPurchasedInfo");
    log.Begin(Describe(item));
    if (item == nullptr) {
        log.Error("item is null.");
        return std::nullopt;
    }
    OwnedCategory& owned = OwnedOf(item->CategoryEnum);
    // Being owned already is logged but still yields a record, so the caller gets one either way.
    if (const PurchasedInfo* existing = owned.Find(item->NameEnum)) {
        log.Error("Already exist item.");
        return *existing;
    }
    const PurchasedInfo record(item->CategoryEnum, item->NameEnum, CurrencyCodeEnum);
    owned.infos.push_back(std::make_shared<PurchasedInfo>(record));
    if (saveToLocal) {
        SaveToLocal();
    }
    log.End();
    return record;
}

std::optional<SubscribeInfo> PurchaseHelper::AddSubscriptionInfo(
    const PurchaseItem* item, const std::optional<platform::SubscriptionInfo>& info, bool saveToLocal) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("AddSubscriptionInfo");
    log.Begin(Describe(item));
    if (item == nullptr) {
        log.Error("item is null");
        return std::nullopt;
    }
    if (!info) {
        log.End("subscription info is null.");
        return std::nullopt;
    }
    OwnedCategory& owned = OwnedOf(item->CategoryEnum);
    if (const PurchasedInfo* existing = owned.Find(item->NameEnum)) {
        log.Error("Already exist item.");
        // The list holds base-class pointers, so the stored record's real type is checked before
        // it is copied out as a subscription.
        const auto* subscribed = dynamic_cast<const SubscribeInfo*>(existing);
        return subscribed != nullptr ? std::optional<SubscribeInfo>(*subscribed) : std::nullopt;
    }
    const SubscribeInfo record(item->CategoryEnum, item->NameEnum, CurrencyCodeEnum, *info);
    owned.infos.push_back(std::make_shared<SubscribeInfo>(record));
    if (saveToLocal) {
        SaveToLocal();
    }
    log.End();
    return record;
}

void PurchaseHelper::LoadFromLocal() {
    EnsureRunScope();
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadFromLocal");
    log.Begin();
    if (owned_) {
        log.Stop("Already loaded infos.");
        return;
    }
    // Made before the file is read, so a missing or unreadable file counts as loaded and is not
    // tried again in this run.
    owned_.emplace();
    const std::string text = Core::FileSaveUtil::Load(FILE_NAME, UseEncript, UseEncript);
    if (text.empty()) {
        log.Stop("Not found json file.");
        return;
    }
    // Parsing without exceptions: malformed text gives a discarded value, which fails the array
    // check below.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_array()) {
        log.Stop("failed to parse json");
        return;
    }
    for (const nlohmann::json& element : file) {
        if (!LoadElement(element)) {
            log.Warning("skipped an element without a category: " + element.dump());
        }
    }
    log.End();
}

// False is kept for elements whose category cannot be read, which the caller logs. A readable
// category without a record list counts as read, and single records that do not parse are dropped
// without a message.
bool PurchaseHelper::LoadElement(const nlohmann::json& element) {
    if (!element.is_object() || !element.contains(JNN_CATEGORY) || !element[JNN_CATEGORY].is_string()) {
        return false;
    }
    const auto category = platform::Enum<EProductCategory>::Parse(element[JNN_CATEGORY].get<std::string>());
    if (!category) {
        return false;
    }
    const auto infos = element.find(JNN_INFOS);
    if (infos == element.end() || !infos->is_array() || *category == EProductCategory::Unknown) {
        return true;
    }
    // A category or a product the file names twice keeps its first record.
    OwnedCategory& owned = OwnedOf(*category);
    for (const nlohmann::json& record : *infos) {
        // Subscriptions need the derived type, because AddSubscriptionInfo casts an existing
        // record back to it.
        std::shared_ptr<PurchasedInfo> info = *category == EProductCategory::Subscription
                                                  ? std::make_shared<SubscribeInfo>()
                                                  : std::make_shared<PurchasedInfo>();
        if (info->TryParseFromJson(record) && owned.Find(info->NameEnum) == nullptr) {
            owned.infos.push_back(std::move(info));
        }
    }
    return true;
}

void PurchaseHelper::SaveToLocal() {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("SaveToLocal");
    log.Begin();
    // The ordered type writes keys as inserted, so the category comes before its records.
    nlohmann::ordered_json file = nlohmann::ordered_json::array();
    for (const OwnedCategory& owned : owned_ ? *owned_ : std::vector<OwnedCategory>()) {
        // OwnedOf creates a category on first request, even if no record follows, so empty ones
        // can exist and are left out of the file.
        if (owned.infos.empty()) {
            continue;
        }
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        element[JNN_CATEGORY] = CategoryName(owned.category);
        element[JNN_INFOS] = nlohmann::ordered_json::array();
        for (const auto& info : owned.infos) {
            element[JNN_INFOS].push_back(info->ToJson());
        }
        file.push_back(std::move(element));
    }
    Core::FileSaveUtil::Save(FILE_NAME, file.dump(), UseEncript, UseEncript);
    log.End();
}

const PurchasedInfo* PurchaseHelper::OwnedCategory::Find(EProductName name) const {
    const auto found =
        std::ranges::find_if(infos, [name](const auto& info) { return info->NameEnum == name; });
    // The pointer is borrowed from the shared record: it survives growth of the list, but not the
    // reset at shutdown.
    return found != infos.end() ? found->get() : nullptr;
}

// The returned reference holds only until another category is added, since that may move the
// vector's elements.
PurchaseHelper::OwnedCategory& PurchaseHelper::OwnedOf(EProductCategory category) {
    if (!owned_) {
        owned_.emplace();
    }
    for (OwnedCategory& owned : *owned_) {
        if (owned.category == category) {
            return owned;
        }
    }
    return owned_->emplace_back(OwnedCategory{.category = category, .infos = {}});
}

// Registers the reset once per run. Without a current engine it leaves the flag off, so a later
// call tries again.
void PurchaseHelper::EnsureRunScope() {
    if (runScoped_ || !platform::Engine::HasCurrent()) {
        return;
    }
    runScoped_ = true;
    Core::AnalyticsV2::ResetAtShutdown([] {
        runScoped_ = false;
        owned_.reset();
        // An empty map also makes the next run's first registration install the
        // unsolicited-payment handler again.
        OnPurchasedProductListener.clear();
        OnSubscribedListener.clear();
        IsProcessing = false;
        CurrencyCodeEnum = ECurrencyCode::unknown;
    });
}

Util::LogClassPrinter& PurchaseHelper::Printer() {
    static Util::LogClassPrinter printer("PurchaseHelper", "#77aaff");
    return printer;
}

}  // namespace Orrivane::LaunchOps::IAP_v2

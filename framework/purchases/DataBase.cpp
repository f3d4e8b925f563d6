/*
 * Turns the catalogue settings into purchase items and tells the purchase facade which ids and
 * tokens to use. CollectItems starts from empty sets, parses the raw entries through
 * TryAddItemToSet and AddParsed, then adds the legacy entries without parsing. Accepted entries
 * also go into per-category lists, which Register passes on at the end. The lookups read the sets
 * that CollectItems left behind and find nothing before it has run.
 */
#include "framework/purchases/DataBase.h"

#include <algorithm>
#include <cctype>

#include "framework/analytics/RunScope.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/purchases/PaymentManager.h"
#include "framework/purchases/ProductCatalogueSettings.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

namespace Orrivane::LaunchOps::IAP_v2 {

namespace {

// Every occurrence of `what` taken out of `text`.
std::string RemoveAll(std::string text, std::string_view what) {
    // The search resumes at the same position, because the text after an erased match has moved
    // there.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
    return text;
}

// The text in ASCII lower case: product ids are ASCII.
std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Lets a log line name a field before the entry has been checked for null.
std::string OrNull(const RawData* rawData, const std::string RawData::*field) {
    return rawData != nullptr ? rawData->*field : std::string("null");
}

}  // namespace

void DataBase::CollectItems() {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("CollectItems");
    log.Begin();
    // The reset is registered only while no sets exist, so running CollectItems again over
    // existing sets does not register another.
    if (!_itemSets) {
        Core::AnalyticsV2::ResetAtShutdown([] { _itemSets.reset(); });
    }
    _itemSets.emplace();
    Lists ids;
    Lists tokens;
    const ProductCatalogueSettings& settings = ProductCatalogueSettings::Load();
    for (std::size_t index = 0; index < settings._rawDatas.size(); ++index) {
        const RawData& entry = settings._rawDatas[index];
        const PurchaseItem* item = TryAddItemToSet(&entry);
        if (item == nullptr) {
            log.Error("failed to parse item. index: " + std::to_string(index));
            // A bad entry is logged with its index and left out of both the sets and the lists;
            // the rest still load.
            continue;
        }
        Append(ids, tokens, item->CategoryEnum, entry);
        log.Log("ADDED ITEM | [" + std::to_string(index) + "] " + entry.ProductId + ",  " +
                entry.AdjustToken);
    }
    // Legacy entries carry category, name and price as fields, so their ids need not follow the
    // parsed pattern. Their currency is fixed to usd, and none of the id, token or price checks
    // apply to them.
    for (std::size_t index = 0; index < settings._legacyRawDatas.size(); ++index) {
        const LegacyRawData& entry = settings._legacyRawDatas[index];
        SetOf(entry.CategoryEnum)
            .AddItemMeta(entry.NameEnum, ECurrencyCode::usd, entry.Price, entry.ProductId, entry.AdjustToken);
        Append(ids, tokens, entry.CategoryEnum, entry);
        log.Log("ADDED LEGACY ITEM | [" + std::to_string(index) + "] " + entry.ProductId + ",  " +
                entry.AdjustToken);
    }
    Register(ids, tokens);
    log.End();
}

// An id and its token are added together, so both sit at the same index in their category's lists.
void DataBase::Append(Lists& ids, Lists& tokens, EProductCategory category, const RawData& entry) {
    ids[category].push_back(entry.ProductId);
    tokens[category].push_back(entry.AdjustToken);
}

// Walks the enumeration rather than the lists, which fixes the order of registration. Ids and
// tokens are tested separately, and an empty list is not sent at all.
void DataBase::Register(const Lists& ids, const Lists& tokens) {
    for (const EProductCategory category : platform::Enum<EProductCategory>::Values()) {
        const auto action = RegistMap().find(category);
        if (category == EProductCategory::Unknown || action == RegistMap().end()) {
            continue;
        }
        if (const auto list = ids.find(category); list != ids.end() && !list->second.empty()) {
            action->second.RegistToProduct(list->second);
        }
        if (const auto list = tokens.find(category); list != tokens.end() && !list->second.empty()) {
            action->second.RegistToAdust(list->second);
        }
    }
}

const PurchaseItem* DataBase::TryGetItem(EProductCategory category, EProductName name) {
    if (!_itemSets) {
        return nullptr;
    }
    const auto set = _itemSets->find(category);
    return set != _itemSets->end() ? set->second.TryGetItem(name) : nullptr;
}

std::vector<const PurchaseItem*> DataBase::GetAllItemEnumerator(EProductCategory category) {
    if (!_itemSets) {
        return {};
    }
    const auto set = _itemSets->find(category);
    return set != _itemSets->end() ? set->second.GetAllItemEnumerator() : std::vector<const PurchaseItem*>();
}

const std::vector<RawData>& DataBase::RawDataEnumerator() {
    return ProductCatalogueSettings::Load()._rawDatas;
}

// Peels an id apart from the outside in. "jubilora.con.usd.noads_0.99" loses its package to give
// "con.usd.noads_0.99", the text after the last underscore gives the price "0.99", and AddParsed
// receives "con.usd.noads".
const PurchaseItem* DataBase::TryAddItemToSet(const RawData* rawData) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("TryAddItemToSet");
    log.Begin("productId: " + OrNull(rawData, &RawData::ProductId) +
              ",  adjust: " + OrNull(rawData, &RawData::AdjustToken));
    if (rawData == nullptr) {
        log.Stop("rawData is null");
        return nullptr;
    }
    if (rawData->ProductId.empty()) {
        log.Error("productId is null or empty");
        return nullptr;
    }
    if (rawData->AdjustToken.empty()) {
        log.Error("adjust token is null or empty");
        return nullptr;
    }
    const std::string package = std::string(PackageName) + ".";
    const std::string packageShort = std::string(PackageNameShort) + ".";
    const bool ours = rawData->ProductId.find(package) != std::string::npos ||
                      rawData->ProductId.find(packageShort) != std::string::npos;
    // An id without the package part gives an empty rest, so it is refused by the same test as an
    // id that holds nothing but the package.
    const std::string rest = ours ? RemoveAll(rawData->ProductId, package) : std::string();
    if (rest.empty()) {
        log.Error("invalid product id.");
        return nullptr;
    }
    const std::size_t underscore = rest.rfind('_');
    if (underscore == std::string::npos) {
        log.Error("not found price infomation.");
        return nullptr;
    }
    const std::string price = rest.substr(underscore + 1);
    if (price.empty() || !platform::Number::ParseFloat(price) || !CheckValidPrice(price)) {
        log.Error("failed to parse price. priceStr: " + price);
        return nullptr;
    }
    // The price has to go before AddParsed splits at dots, since its own dot would otherwise cut
    // "noads_0.99" into "noads_0" and "99".
    return AddParsed(*rawData, RemoveAll(rest, "_" + price), price);
}

const PurchaseItem* DataBase::AddParsed(const RawData& rawData, std::string_view rest,
                                        const std::string& price) {
    // Logs under the caller's function name, because this finishes the work that TryAddItemToSet
    // began.
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("TryAddItemToSet");
    const std::vector<std::string_view> parts = platform::Text::Split(rest, '.');
    // Parts after the third are ignored: "con.usd.noads.extra" reads the same as "con.usd.noads".
    if (parts.size() < 3) {
        log.Error("invlaid infomation. infomation: " + std::string(rest));
        return nullptr;
    }
    const EProductCategory category = ParseCategory(parts[0]);
    if (category == EProductCategory::Unknown) {
        log.Error("invlaid product category. category: " + std::string(parts[0]));
        return nullptr;
    }
    const ECurrencyCode currency = ParseCurrencyCode(parts[1]);
    if (currency == ECurrencyCode::unknown) {
        log.Error("not supported currency code. code: " + std::string(parts[1]));
        return nullptr;
    }
    const EProductName name = ParseName(parts[2]);
    if (name == EProductName::Unknown) {
        log.Error("invalid product name. name: " + std::string(parts[2]));
        return nullptr;
    }
    const PurchaseItem& item =
        SetOf(category).AddItemMeta(name, currency, price, rawData.ProductId, rawData.AdjustToken);
    log.End("result: true");
    return &item;
}

// Compares text, not value: "4.99" passes, while "5", "5.00" and "4.990" do not. The caller checks
// separately that the text is a number.
bool DataBase::CheckValidPrice(std::string_view priceStr) {
    const std::size_t dot = priceStr.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view ending = priceStr.substr(dot);
    return ending == ".33" || ending == ".66" || ending == ".99";
}

ECurrencyCode DataBase::ParseCurrencyCode(std::string_view code) {
    const auto currency = platform::Enum<ECurrencyCode>::Parse(Lower(code));
    return currency.value_or(ECurrencyCode::unknown);
}

EProductCategory DataBase::ParseCategory(std::string_view part) {
    if (part == "con") {
        return EProductCategory::Consumable;
    }
    if (part == "non") {
        return EProductCategory::Nonconsumable;
    }
    return part == "sub" ? EProductCategory::Subscription : EProductCategory::Unknown;
}

// Only the enumeration's name is lowered, so the part must already be lower case: "noads" finds
// NoAds, but "NoAds" finds nothing.
EProductName DataBase::ParseName(std::string_view part) {
    for (const EProductName name : platform::Enum<EProductName>::Values()) {
        if (name != EProductName::Unknown && Lower(platform::Enum<EProductName>::Name(name)) == part) {
            return name;
        }
    }
    return EProductName::Unknown;
}

// Requires _itemSets to be filled in, which CollectItems does first. An existing set is returned
// untouched, so items add up across calls.
NameBaseItemSet& DataBase::SetOf(EProductCategory category) {
    return _itemSets->try_emplace(category, category).first->second;
}

// Unknown has no entry here. A new category needs one, or Register passes over its lists.
const std::map<EProductCategory, DataBase::RegistAction>& DataBase::RegistMap() {
    using Core::PaymentManager;
    static const std::map<EProductCategory, RegistAction> map = {
        {EProductCategory::Consumable,
         {&PaymentManager::RegistConsumable, &PaymentManager::RegistAdjustConsumable}},
        {EProductCategory::Nonconsumable,
         {&PaymentManager::RegistNonConsumable, &PaymentManager::RegistAdjustNonConsumable}},
        {EProductCategory::Subscription,
         {&PaymentManager::RegistSubscription, &PaymentManager::RegistAdjustSubscription}},
    };
    return map;
}

Util::LogClassPrinter& DataBase::Printer() {
    static Util::LogClassPrinter printer("IAP_v2.DataBase", "#55ff88");
    return printer;
}

}  // namespace Orrivane::LaunchOps::IAP_v2

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/purchases/NameBaseItemSet.h"
#include "framework/purchases/RawData.h"

namespace Orrivane::Util {
class LogClassPrinter;
}

namespace Orrivane::LaunchOps::IAP_v2 {

// The catalogue of store products. Each product is written once, in the catalogue settings, as a store
// product id and an attribution token; category, currency, name and price are parsed out of the id. At
// the start of a run the catalogue parses its entries into items grouped by category and name and
// registers each category's ids and tokens with the purchase facade, which starts the store with them.
class DataBase {
public:
    // The package part every product id starts with.
    static constexpr std::string_view PackageName = "jubilora";
    static constexpr std::string_view PackageNameShort = "jubilora";

    // Where one category's product ids and attribution tokens go.
    struct RegistAction {
        std::function<void(const std::vector<std::string>&)> RegistToProduct;
        std::function<void(const std::vector<std::string>&)> RegistToAdust;
    };

    // Builds the item sets and registers the lists; the engine runs it once per run, before any Start.
    static void CollectItems();
    // The item of `name` in `category`, or nullptr.
    static const PurchaseItem* TryGetItem(EProductCategory category, EProductName name);
    // The category's items in the order they were added; empty when the category has none.
    static std::vector<const PurchaseItem*> GetAllItemEnumerator(EProductCategory category);
    // The raw entries in catalogue order.
    static const std::vector<RawData>& RawDataEnumerator();
    // Parses one raw entry into its category's set; the item, or nullptr (logged) when it does not parse.
    static const PurchaseItem* TryAddItemToSet(const RawData* rawData);
    // Whether the price text ends in ".33", ".66" or ".99".
    static bool CheckValidPrice(std::string_view priceStr);
    // The currency of a code ("usd", "USD"), or unknown.
    static ECurrencyCode ParseCurrencyCode(std::string_view code);

private:
    using ItemSets = std::map<EProductCategory, NameBaseItemSet>;
    using Lists = std::map<EProductCategory, std::vector<std::string>>;

    // The set of `category`, made when missing.
    static NameBaseItemSet& SetOf(EProductCategory category);
    // Appends one entry's id and token to its category's lists.
    static void Append(Lists& ids, Lists& tokens, EProductCategory category, const RawData& entry);
    // Hands each category's lists to the facade, in category order.
    static void Register(const Lists& ids, const Lists& tokens);
    // The category, currency and name parts of "con.usd.noads"; nullptr (logged) when one is wrong.
    static const PurchaseItem* AddParsed(const RawData& rawData, std::string_view rest,
                                         const std::string& price);
    static EProductCategory ParseCategory(std::string_view part);
    static EProductName ParseName(std::string_view part);
    static const std::map<EProductCategory, RegistAction>& RegistMap();
    static Util::LogClassPrinter& Printer();

    // Absent until CollectItems runs.
    static inline std::optional<ItemSets> _itemSets;
};

}  // namespace Orrivane::LaunchOps::IAP_v2

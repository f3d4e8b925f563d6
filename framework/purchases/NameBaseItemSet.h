#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/purchases/PurchaseItem.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The catalogue's products of one category, by name, in the order they were first added.
class NameBaseItemSet {
public:
    EProductCategory CategoryEnum = EProductCategory::Unknown;

    explicit NameBaseItemSet(EProductCategory category) : CategoryEnum(category) {}

    // Finds or makes the item of `name` and adds the metadata of `currency` to it.
    PurchaseItem& AddItemMeta(EProductName name, ECurrencyCode currency, std::string price,
                              std::string productId, std::string adjustToken);
    // The item of `name`, or nullptr.
    const PurchaseItem* TryGetItem(EProductName name) const;
    // The items in the order they were first added.
    std::vector<const PurchaseItem*> GetAllItemEnumerator() const;

private:
    // The item of `name` in `set`, const or not, or nullptr.
    template <typename Set>
    static auto* Find(Set& set, EProductName name) {
        for (auto& item : set.items_) {
            if (item->NameEnum == name) {
                return item.get();
            }
        }
        return static_cast<decltype(set.items_.front().get())>(nullptr);
    }

    // Items stay where they were made: lookups hand out their addresses.
    std::vector<std::unique_ptr<PurchaseItem>> items_;
};

}  // namespace Orrivane::LaunchOps::IAP_v2

/*
 * Fills and searches one category's catalogue items by comparing names, so a name has at most one
 * item and its currencies gather on it.
 */
#include "framework/purchases/NameBaseItemSet.h"

#include <utility>

namespace Orrivane::LaunchOps::IAP_v2 {

PurchaseItem& NameBaseItemSet::AddItemMeta(EProductName name, ECurrencyCode currency, std::string price,
                                           std::string productId, std::string adjustToken) {
    PurchaseItem* item = Find(*this, name);
    if (item == nullptr) {
        item = items_.emplace_back(std::make_unique<PurchaseItem>(CategoryEnum, name)).get();
    }
    item->AddMetaData(currency, std::move(price), std::move(productId), std::move(adjustToken));
    return *item;
}

const PurchaseItem* NameBaseItemSet::TryGetItem(EProductName name) const {
    return Find(*this, name);
}

// The vector is a copy of the pointers: the set keeps owning the items, and ones added later are
// missing.
std::vector<const PurchaseItem*> NameBaseItemSet::GetAllItemEnumerator() const {
    std::vector<const PurchaseItem*> all;
    for (const auto& item : items_) {
        all.push_back(item.get());
    }
    return all;
}

}  // namespace Orrivane::LaunchOps::IAP_v2

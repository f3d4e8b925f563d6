/*
 * Keeps a product's metadata per currency and picks the entry that fits the purchase helper's
 * currency. AddMetaData fills the list; the three text getters go through GetMetaData, which makes
 * the choice afresh on each call, so a change of the helper's currency shows at the next read. An
 * error case is logged again on each such read.
 */
#include "framework/purchases/PurchaseItem.h"

#include <algorithm>
#include <utility>

#include "framework/app/LogClassPrinter.h"
#include "framework/purchases/PurchaseHelper.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// A linear search keeps one entry per currency. Adding currencies A, B, then A again leaves A
// first with its new values, which matters because GetMetaData falls back to the front entry.
void PurchaseItem::AddMetaData(ECurrencyCode currency, std::string price, std::string productId,
                               std::string adjustToken) {
    CurrencyBaseMetaData data{.CurrencyEnum = currency,
                              .Price = std::move(price),
                              .ProductId = std::move(productId),
                              .AdjustToken = std::move(adjustToken)};
    const auto found = std::ranges::find(MetaData, currency, &CurrencyBaseMetaData::CurrencyEnum);
    if (found != MetaData.end()) {
        *found = std::move(data);
    } else {
        MetaData.push_back(std::move(data));
    }
}

// The pointer leads into the MetaData vector, so a later AddMetaData that appends can leave it
// dangling; use it at once or copy what is needed.
const CurrencyBaseMetaData* PurchaseItem::GetMetaData() const {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("GetMetaData");
    if (MetaData.empty()) {
        log.Error("No have any meta data.");
        return nullptr;
    }
    const ECurrencyCode currency = PurchaseHelper::CurrencyCodeEnum;
    // Tested before any search, so even a stored usd entry is not returned while the currency is
    // unknown.
    if (currency == ECurrencyCode::unknown) {
        log.Error("Please initialize to currency code first.");
        return nullptr;
    }
    if (const CurrencyBaseMetaData* own = Find(currency)) {
        return own;
    }
    // Falling back to usd is silent; only the last resort below is logged.
    if (const CurrencyBaseMetaData* usd = Find(ECurrencyCode::usd)) {
        return usd;
    }
    const CurrencyBaseMetaData& first = MetaData.front();
    log.Error("Not found metadata from " + platform::Enum<ECurrencyCode>::Name(currency) + ". use " +
              platform::Enum<ECurrencyCode>::Name(first.CurrencyEnum));
    return &first;
}

std::string PurchaseItem::ProductId() const {
    const CurrencyBaseMetaData* data = GetMetaData();
    return data != nullptr ? data->ProductId : std::string();
}

std::string PurchaseItem::AdjustToken() const {
    const CurrencyBaseMetaData* data = GetMetaData();
    return data != nullptr ? data->AdjustToken : std::string();
}

// Unlike the two getters above, an entry with an empty price also gets a substitute text, so the
// result is never empty.
std::string PurchaseItem::Price() const {
    const CurrencyBaseMetaData* data = GetMetaData();
    return data != nullptr && !data->Price.empty() ? data->Price : std::string("-");
}

const CurrencyBaseMetaData* PurchaseItem::Find(ECurrencyCode currency) const {
    const auto found = std::ranges::find(MetaData, currency, &CurrencyBaseMetaData::CurrencyEnum);
    return found != MetaData.end() ? &*found : nullptr;
}

// The static local is built at the first call and shared by all items, so it needs no set-up
// before the first log.
Util::LogClassPrinter& PurchaseItem::Printer() {
    static Util::LogClassPrinter printer("PurchaseItem", "#5588ff");
    return printer;
}

}  // namespace Orrivane::LaunchOps::IAP_v2

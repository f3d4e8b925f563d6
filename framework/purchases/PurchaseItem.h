#pragma once

#include <string>
#include <vector>

#include "framework/purchases/CurrencyBaseMetaData.h"
#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"

namespace Orrivane::Util {
class LogClassPrinter;
}

namespace Orrivane::LaunchOps::IAP_v2 {

// One product of the catalogue, by category and name, with what it is sold as in each currency.
class PurchaseItem {
public:
    EProductCategory CategoryEnum = EProductCategory::Unknown;
    EProductName NameEnum = EProductName::Unknown;
    // The metadata by currency, in the order the currencies were first added.
    std::vector<CurrencyBaseMetaData> MetaData;

    PurchaseItem(EProductCategory category, EProductName name) : CategoryEnum(category), NameEnum(name) {}

    // Stores the metadata of `currency`, replacing an earlier one of the same currency in its place.
    void AddMetaData(ECurrencyCode currency, std::string price, std::string productId,
                     std::string adjustToken);
    // The metadata of the purchase helper's currency, else of usd, else the first there is (logged);
    // nullptr (logged) before the helper's currency is settled or when there is none.
    const CurrencyBaseMetaData* GetMetaData() const;
    // The store product id; empty when there is no usable metadata.
    std::string ProductId() const;
    // The attribution token; empty when there is no usable metadata.
    std::string AdjustToken() const;
    // The catalogue price text ("6.99"); "-" when there is no usable metadata or no price.
    std::string Price() const;

private:
    // The metadata of `currency`, or nullptr.
    const CurrencyBaseMetaData* Find(ECurrencyCode currency) const;
    static Util::LogClassPrinter& Printer();
};

}  // namespace Orrivane::LaunchOps::IAP_v2

#pragma once

#include <nlohmann/json.hpp>

#include "framework/purchases/ECurrencyCode.h"
#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// One owned product of the owned-items file: its category, name and the currency it was bought in.
class PurchasedInfo {
public:
    static constexpr const char* JNN_CATEGORY = "p_ct";
    static constexpr const char* JNN_NAME = "p_nm";
    static constexpr const char* JNN_CURRENCYCODE = "p_cc";

    EProductCategory CategoryEnum = EProductCategory::Unknown;
    EProductName NameEnum = EProductName::Unknown;
    ECurrencyCode CurrencyCodeEnum = ECurrencyCode::usd;

    PurchasedInfo() = default;
    PurchasedInfo(EProductCategory category, EProductName name, ECurrencyCode currency)
        : CategoryEnum(category), NameEnum(name), CurrencyCodeEnum(currency) {}
    PurchasedInfo(const PurchasedInfo&) = default;
    PurchasedInfo& operator=(const PurchasedInfo&) = default;
    virtual ~PurchasedInfo() = default;

    // The record as the file writes it: {"p_ct": ..., "p_nm": ..., "p_cc": ...} with member names.
    virtual nlohmann::ordered_json ToJson() const;
    // Reads the three members; false, the record untouched, when one is missing or names no member.
    virtual bool TryParseFromJson(const nlohmann::json& json);
};

}  // namespace Orrivane::LaunchOps::IAP_v2

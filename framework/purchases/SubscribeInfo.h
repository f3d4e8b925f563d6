#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/purchases/PurchasedInfo.h"
#include "platform/runtime/time/DateTime.h"
#include "platform/services/store/SubscriptionInfo.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// One owned subscription: the record of any owned product plus whether it has run out and its dates.
// Dates are written in the invariant culture's general form ("MM/dd/yyyy HH:mm:ss"), so that a file reads
// the same on every device; the en-US general form older files hold ("M/d/yyyy h:mm:ss tt") still reads.
class SubscribeInfo : public PurchasedInfo {
public:
    static constexpr const char* JNN_ISEXPIRED = "s_ie";
    static constexpr const char* JNN_EXPIREDATE = "s_ed";
    static constexpr const char* JNN_PURCHASEDATE = "s_pd";
    // How the dates are written.
    static constexpr const char* DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    bool IsExpired = true;
    platform::DateTime ExpireDateTime = platform::DateTime::Now();
    platform::DateTime PurchaseDateTime = platform::DateTime::Now();

    SubscribeInfo() = default;
    // The record of a bought subscription from the store's information: expired only when the store
    // says so ("unsupported" counts as not expired).
    SubscribeInfo(EProductCategory category, EProductName name, ECurrencyCode currency,
                  const platform::SubscriptionInfo& info);

    // The base members, then "s_ie" ("1" or "0"), "s_ed" and "s_pd".
    nlohmann::ordered_json ToJson() const override;
    // The base members, then both dates; false, the dates untouched, when one does not read.
    bool TryParseFromJson(const nlohmann::json& json) override;

private:
    // A date in the written form or the older en-US general form; nullopt when neither reads.
    static std::optional<platform::DateTime> ParseDate(const nlohmann::json& json, const char* key);
};

}  // namespace Orrivane::LaunchOps::IAP_v2

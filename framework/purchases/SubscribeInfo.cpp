/*
 * Extends the owned-product record with an expiry flag and two dates, in JSON and from the store's
 * answer. Both JSON methods run the base version first and then handle their own members, so the
 * base keys come first in the output and a bad base record stops the reading early.
 */
#include "framework/purchases/SubscribeInfo.h"

#include <string>

namespace Orrivane::LaunchOps::IAP_v2 {

SubscribeInfo::SubscribeInfo(EProductCategory category, EProductName name, ECurrencyCode currency,
                             const platform::SubscriptionInfo& info)
    : PurchasedInfo(category, name, currency),
      IsExpired(info.isExpired == platform::StoreAnswer::True),
      ExpireDateTime(info.expireDate),
      PurchaseDateTime(info.purchaseDate) {}

nlohmann::ordered_json SubscribeInfo::ToJson() const {
    nlohmann::ordered_json json = PurchasedInfo::ToJson();
    // Written as text, not as a JSON boolean, because the reader compares with the string "1".
    json[JNN_ISEXPIRED] = IsExpired ? "1" : "0";
    // The format stops at whole seconds, so fractions of a second are lost in a round trip.
    json[JNN_EXPIREDATE] = ExpireDateTime.ToString(DATE_FORMAT);
    json[JNN_PURCHASEDATE] = PurchaseDateTime.ToString(DATE_FORMAT);
    return json;
}

bool SubscribeInfo::TryParseFromJson(const nlohmann::json& json) {
    // This already assigns the base members, so they may hold new values even when a date below
    // fails and the result is false.
    if (!PurchasedInfo::TryParseFromJson(json)) {
        return false;
    }
    const std::optional<platform::DateTime> expire = ParseDate(json, JNN_EXPIREDATE);
    const std::optional<platform::DateTime> purchase = ParseDate(json, JNN_PURCHASEDATE);
    if (!expire || !purchase) {
        return false;
    }
    const auto expired = json.find(JNN_ISEXPIRED);
    // A missing flag, or one other than the string "1", reads as not expired, replacing the
    // field's default of true.
    IsExpired = expired != json.end() && expired->is_string() && expired->get<std::string>() == "1";
    ExpireDateTime = *expire;
    PurchaseDateTime = *purchase;
    return true;
}

std::optional<platform::DateTime> SubscribeInfo::ParseDate(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) {
        return std::nullopt;
    }
    const std::string text = found->get<std::string>();
    // The written form is tried first: a time such as "14:05:00" matches here, while "2:05:00 PM"
    // falls through to the older form below.
    if (auto date = platform::DateTime::ParseExact(text, DATE_FORMAT)) {
        return date;
    }
    return platform::DateTime::ParseExact(text, "G");
}

}  // namespace Orrivane::LaunchOps::IAP_v2

/*
 * Turns an owned-product record into JSON and back, with enum values written as member names
 * rather than numbers. Renaming an enum member therefore changes what is written and which
 * existing records can be read.
 */
#include "framework/purchases/PurchasedInfo.h"

#include <optional>
#include <string>

#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::IAP_v2 {

namespace {

// The member `key` of `json` read as a member name of E.
template <typename E>
std::optional<E> Member(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    // The string check comes first because get<std::string>() throws on a number or null; such a
    // value counts as missing instead.
    if (found == json.end() || !found->is_string()) {
        return std::nullopt;
    }
    return platform::Enum<E>::Parse(found->get<std::string>());
}

}  // namespace

nlohmann::ordered_json PurchasedInfo::ToJson() const {
    // ordered_json keeps insertion order, so the members are written in the order assigned here.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[JNN_CATEGORY] = platform::Enum<EProductCategory>::Name(CategoryEnum);
    json[JNN_NAME] = platform::Enum<EProductName>::Name(NameEnum);
    json[JNN_CURRENCYCODE] = platform::Enum<ECurrencyCode>::Name(CurrencyCodeEnum);
    return json;
}

bool PurchasedInfo::TryParseFromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return false;
    }
    const auto category = Member<EProductCategory>(json, JNN_CATEGORY);
    const auto name = Member<EProductName>(json, JNN_NAME);
    const auto currency = Member<ECurrencyCode>(json, JNN_CURRENCYCODE);
    // All three are parsed before the first assignment, so a record with a good category and name
    // but no currency changes nothing.
    if (!category || !name || !currency) {
        return false;
    }
    CategoryEnum = *category;
    NameEnum = *name;
    CurrencyCodeEnum = *currency;
    return true;
}

}  // namespace Orrivane::LaunchOps::IAP_v2

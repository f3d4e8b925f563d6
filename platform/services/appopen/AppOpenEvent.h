#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The full-screen callbacks of a shown app-open ad.
enum class AppOpenEventType { Opened, Closed, FailedToPresent, Impression, Paid };

NLOHMANN_JSON_SERIALIZE_ENUM(AppOpenEventType,
                             {{AppOpenEventType::Opened, "OnAdFullScreenContentOpened"},
                              {AppOpenEventType::Closed, "OnAdFullScreenContentClosed"},
                              {AppOpenEventType::FailedToPresent, "OnAdFullScreenContentFailed"},
                              {AppOpenEventType::Impression, "OnAdImpressionRecorded"},
                              {AppOpenEventType::Paid, "OnAdPaid"}})

// One callback of a shown app-open ad; the message for a failure, the value for Paid.
struct AppOpenEvent {
    AppOpenEventType type = AppOpenEventType::Opened;
    std::string message{};
    // The paid value in millionths of `currencyCode`; absent when the SDK reports none.
    bool hasValue = false;
    std::int64_t valueMicros = 0;
    std::string currencyCode{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppOpenEvent, type, message, hasValue, valueMicros, currencyCode)

}  // namespace platform

/*
 * Reports native ads as design events whose name carries the operation and the placement. Each
 * report is logged first and then sent, and successes and failures differ only in their log line.
 */
#include "framework/analytics/Handlers/GameAnalytics/NativeAdEventHandler_GameAnalytics.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

namespace {

// The conversion to std::string comes first because two plain character pointers cannot be joined
// with "+".
std::string Prefix(const char* operation) {
    return std::string("[AnalyticsV2.NativeAdEventHandler_GameAnalytics.") + operation + "] ";
}

}  // namespace

// For clicks and paid revenue the last argument is the ad unit id, with a label to match, and that
// id then takes the placement's position in the event name.
void NativeAdEventHandler_GameAnalytics::Send(const char* operation, const char* label,
                                              const std::string& placement) {
    platform::Log::Info(Prefix(operation) + label + placement);
    SendDesignEvent(operation, placement);
}

void NativeAdEventHandler_GameAnalytics::SendFailure(const char* operation, const std::string& placement,
                                                     const ErrorInfo& errorInfo) {
    // The error's source and code stay in this line; the design event does not carry them.
    platform::Log::Info(Prefix(operation) + "placement: " + placement +
                        ",  errorFrom: " + platform::Enum<EErrorFromType>::Name(errorInfo.ErrorFromType) +
                        ",  errorCode: " + platform::Number::ToString(errorInfo.ErrorCode));
    SendDesignEvent(operation, placement);
}

void NativeAdEventHandler_GameAnalytics::SendDesignEvent(const char* operation,
                                                         const std::string& placement) {
    // A show at the placement "home" becomes "NativeAd:Show:home".
    platform::Services::Get<platform::GameAnalytics>().NewDesignEvent(
        std::string("NativeAd:") + operation + ":" + placement, std::nullopt);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

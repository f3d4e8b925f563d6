/*
 * Builds the parameter lists for ad reports and sends each list as a custom event under the name
 * given at construction. The public reports go through SendPlaced, SendFailure or straight to
 * Send, which is the one place where user properties are added and the event leaves. TrackAdView
 * is a separate path that subclasses call beside the custom event.
 */
#include "framework/analytics/Handlers/ByteBrew/ByteBrewAdsEventHandler.h"

#include <utility>

#include "framework/analytics/AnalyticsSender.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

ByteBrewAdsEventHandler::ByteBrewAdsEventHandler(std::string eventName, bool withUserProperties)
    : eventName_(std::move(eventName)), withUserProperties_(withUserProperties) {}

void ByteBrewAdsEventHandler::Click(const std::string& adUnitId) {
    Send({{"action", "Click"}, {"unit_id", adUnitId}});
}

// Carries both the ad unit and the placement, where a click carries only the unit and the placed
// reports only the placement.
void ByteBrewAdsEventHandler::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    Send({{"action", "RevenuePaid"},
          {"unit_id", adUnitId},
          {"placement", info.Placement},
          {"network_name", info.NetworkName},
          {"network_placement", info.NetworkPlacement},
          {"revenue", platform::Number::ToString(info.Revenue)}});
}

void ByteBrewAdsEventHandler::TrackAdView(platform::LiveOpsAdType type, const std::string& placement) {
    platform::Services::Get<platform::LiveOps>().TrackAdEvent(type, placement);
}

void ByteBrewAdsEventHandler::SendPlaced(const char* action, const std::string& placement) const {
    Send({{"action", action}, {"placement", placement}});
}

void ByteBrewAdsEventHandler::SendFailure(const char* action, const std::string& placement,
                                          const ErrorInfo& errorInfo) const {
    // error_str is sent even when the error has no text, as an empty string, so each failure event
    // has the same keys.
    Send({{"action", action},
          {"placement", placement},
          {"error_type", platform::Enum<EErrorFromType>::Name(errorInfo.ErrorFromType)},
          {"error_code", platform::Number::ToString(errorInfo.ErrorCode)},
          {"error_str", errorInfo.ErrorStr.value_or("")}});
}

// The list is taken by value so that the user properties can be appended to it here.
void ByteBrewAdsEventHandler::Send(TextParameters parameters) const {
    if (withUserProperties_) {
        AnalyticsSender::TryAppendUserPropertiesTo(parameters);
    }
    platform::Services::Get<platform::LiveOps>().CustomEvent(eventName_, parameters);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

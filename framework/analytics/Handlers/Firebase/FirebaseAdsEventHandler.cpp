/*
 * Turns the reports of one ad kind into a trace line and an analytics event, with the event, the
 * show action and the log target taken from kind_. The state shared between calls is a first-show
 * flag in PlayerPrefs, which placed reports and clicks read and Show clears. The trace comes
 * before the call to FirebaseHelper, so it is made even when the helper drops the event.
 */
#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

bool FirebaseAdsEventHandler::IsFirst() const {
    // A missing key reads as 1, so a new installation counts as first without anything having been
    // written.
    return platform::PlayerPrefs::GetInt(kind_.firstShowKey, 1) == 1;
}

void FirebaseAdsEventHandler::set_IsFirst(bool value) const {
    platform::PlayerPrefs::SetInt(kind_.firstShowKey, value ? 1 : 0);
}

void FirebaseAdsEventHandler::Show(const std::string& placement) {
    // Read once, before the flag is cleared below, so the trace and the event agree: the first
    // show sends 1 and the next one 0.
    const bool first = IsFirst();
    Trace("Show", "placement: " + placement + ",  isFirst: " + (first ? "True" : "False"));
    FirebaseHelper::SendEvent(kind_.event, kind_.showAction, placement, first);
    set_IsFirst(false);
}

void FirebaseAdsEventHandler::Click(const std::string& adUnitId) {
    Trace("Click", "adUnitId: " + adUnitId);
    // The ad unit id travels as the event's "placement". The flag is only read here, so a click
    // that follows the first show carries 0.
    FirebaseHelper::SendEvent(kind_.event, EFirebaseAction::click, adUnitId, IsFirst());
}

void FirebaseAdsEventHandler::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    Trace("RevenuePaid", "adUnitId: " + adUnitId + ",  revenue: " + platform::Number::ToString(info.Revenue) +
                             ",  networkName: " + info.NetworkName + ",  adUnitId: " + info.AdUnitId +
                             ",  placement: " + info.Placement);
    FirebaseHelper::RevenuePaid(info);
}

void FirebaseAdsEventHandler::SendPlaced(const char* operation, EFirebaseAction action,
                                         const std::string& placement) const {
    const bool first = IsFirst();
    Trace(operation, "placement: " + placement + ",  isFirst: " + (first ? "True" : "False"));
    FirebaseHelper::SendEvent(kind_.event, action, placement, first);
}

void FirebaseAdsEventHandler::SendFailure(const char* operation, EFirebaseAction action,
                                          const std::string& placement, const ErrorInfo& errorInfo) const {
    const std::string source = platform::Enum<EErrorFromType>::Name(errorInfo.ErrorFromType);
    const std::string code = platform::Number::ToString(errorInfo.ErrorCode);
    // Code 3 from source S with the text "no fill" gives "errorFrom: S,  errorCode: 3" in the
    // engine line, but "3:S:no fill" in the debug line. A missing text leaves the part after the
    // last colon empty.
    Trace(operation, kind_.engineLog
                         ? "placement: " + placement + ",  errorFrom: " + source + ",  errorCode: " + code
                         : "placement: " + placement + ",  " + code + ":" + source + ":" +
                               errorInfo.ErrorStr.value_or(""));
    FirebaseHelper::SendFailEvent(kind_.event, action, placement, errorInfo);
}

void FirebaseAdsEventHandler::Trace(const char* operation, const std::string& text) const {
    if (kind_.engineLog) {
        platform::Log::Info(std::string("[AnalyticsV2.") + kind_.logClass + "." + operation + "] " + text);
    } else {
        DebugLogger::Log(kind_.logClass, operation, text);
    }
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

/*
 * Passes each ad report to the registered handlers through the inherited Dispatch, which calls
 * them in order and, when one throws a std::exception, logs it and goes on to the next. Without a
 * handler list, before Init or after Release, a report goes nowhere. The failure forms that take
 * separate values build an ErrorInfo and call the form that takes one, so both kinds share a
 * single path.
 */
#include "framework/analytics/Delegator/AdsEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

using Handlers::IAdsEventHandler;

void AdsEventDelegator::Prompt(const std::string& placement) {
    // The text only names the operation in the failure log and does not select a handler method.
    // Capturing by reference works because Dispatch runs the lambda before it returns and keeps no
    // copy.
    Dispatch("Prompt", [&](IAdsEventHandler& handler) { handler.Prompt(placement); });
}

void AdsEventDelegator::Load(const std::string& placement) {
    Dispatch("Load", [&](IAdsEventHandler& handler) { handler.Load(placement); });
}

void AdsEventDelegator::FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) {
    Dispatch("FailedToLoad", [&](IAdsEventHandler& handler) { handler.FailedToLoad(placement, errorInfo); });
}

void AdsEventDelegator::FailedToLoad(const std::string& placement, EErrorFromType fromType,
                                     std::int32_t errorCode, const std::string& errorStr) {
    // The temporary ErrorInfo lives until this call ends, so it outlasts the whole round of
    // handlers.
    FailedToLoad(placement, ErrorInfo(fromType, errorCode, errorStr));
}

void AdsEventDelegator::Loaded(const std::string& placement) {
    Dispatch("Loaded", [&](IAdsEventHandler& handler) { handler.Loaded(placement); });
}

void AdsEventDelegator::Start(const std::string& placement) {
    Dispatch("Start", [&](IAdsEventHandler& handler) { handler.Start(placement); });
}

void AdsEventDelegator::FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) {
    Dispatch("FailedToStart",
             [&](IAdsEventHandler& handler) { handler.FailedToStart(placement, errorInfo); });
}

void AdsEventDelegator::FailedToStart(const std::string& placement, EErrorFromType fromType,
                                      std::int32_t errorCode) {
    // Passing std::nullopt leaves the error text absent, which is not the same as an empty string.
    FailedToStart(placement, ErrorInfo(fromType, errorCode, std::nullopt));
}

void AdsEventDelegator::Show(const std::string& placement) {
    Dispatch("Show", [&](IAdsEventHandler& handler) { handler.Show(placement); });
}

void AdsEventDelegator::FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) {
    Dispatch("FailedToShow", [&](IAdsEventHandler& handler) { handler.FailedToShow(placement, errorInfo); });
}

void AdsEventDelegator::FailedToShow(const std::string& placement, EErrorFromType fromType,
                                     std::int32_t errorCode, const std::string& errorStr) {
    FailedToShow(placement, ErrorInfo(fromType, errorCode, errorStr));
}

void AdsEventDelegator::Complete(const std::string& placement) {
    Dispatch("Complete", [&](IAdsEventHandler& handler) { handler.Complete(placement); });
}

void AdsEventDelegator::FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) {
    Dispatch("FailedToComplete",
             [&](IAdsEventHandler& handler) { handler.FailedToComplete(placement, errorInfo); });
}

void AdsEventDelegator::FailedToComplete(const std::string& placement, EErrorFromType fromType,
                                         std::int32_t errorCode, const std::string& errorStr) {
    FailedToComplete(placement, ErrorInfo(fromType, errorCode, errorStr));
}

// Forwards an ad unit id, as RevenuePaid does, where the other reports forward a placement; the
// two are both plain strings, so the compiler cannot catch a mix-up.
void AdsEventDelegator::Click(const std::string& adUnitId) {
    Dispatch("Click", [&](IAdsEventHandler& handler) { handler.Click(adUnitId); });
}

void AdsEventDelegator::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    Dispatch("RevenuePaid", [&](IAdsEventHandler& handler) { handler.RevenuePaid(adUnitId, info); });
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

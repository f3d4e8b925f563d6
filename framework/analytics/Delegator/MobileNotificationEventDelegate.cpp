/*
 * Sends notification reports to a single service, Firebase; in an application with another bundle
 * id its hook is not called and the reports are dropped.
 */
#include "framework/analytics/Delegator/MobileNotificationEventDelegate.h"

#include "framework/analytics/Handlers/Firebase/MobileNotificationEventHandler_Firebase.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void MobileNotificationEventDelegate::Send(const std::string& action, const std::string& placement) {
    Dispatch("Send",
             [&](Handlers::IMobileNotificationEventHandler& handler) { handler.Send(action, placement); });
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
    Add<Handlers::MobileNotificationEventHandler_Firebase>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

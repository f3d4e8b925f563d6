/*
 * Offers one report for local notifications, made of an action and a placement.
 */
#pragma once

#include <string>

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IMobileNotificationEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The local-notification reports.
class MobileNotificationEventDelegate : public EventDelegator<Handlers::IMobileNotificationEventHandler> {
public:
    MobileNotificationEventDelegate() : EventDelegator("IMobileNotificationEventHandler") {}

    // Both arguments are strings, so swapping them compiles; the action comes first.
    void Send(const std::string& action, const std::string& placement);

protected:
    void TryAddFirebaseHandler() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

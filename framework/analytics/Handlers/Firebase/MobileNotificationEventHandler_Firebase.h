#pragma once

#include "framework/analytics/Handlers/IMobileNotificationEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the local-notification reports: the service takes none of them.
class MobileNotificationEventHandler_Firebase : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& /*action*/, const std::string& /*placement*/) override {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

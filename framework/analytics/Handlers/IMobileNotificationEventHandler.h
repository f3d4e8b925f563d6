#pragma once

#include <string>

#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the local-notification reports.
class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& action, const std::string& placement) = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

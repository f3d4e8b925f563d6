#pragma once

#include "framework/analytics/Handlers/IDesignEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the design events: the categories and the name joined by ":",
// with the value when there is one.
class DesignEventHandler_GameAnalytics : public IDesignEventHandler {
protected:
    void Send(const DesignEvent& event) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

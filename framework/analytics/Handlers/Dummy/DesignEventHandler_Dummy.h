#pragma once

#include "framework/analytics/Handlers/IDesignEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the design events: one info line with the parts and the value.
class DesignEventHandler_Dummy : public IDesignEventHandler {
protected:
    void Send(const DesignEvent& event) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

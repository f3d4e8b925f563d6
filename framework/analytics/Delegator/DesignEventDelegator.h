#pragma once

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IDesignEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The design events, in every shape the handlers take, passed on one to one.
class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler> {
public:
    DesignEventDelegator() : EventDelegator("IDesignEventHandler") {}

    template <typename... Args>
    void SendEvent(const Args&... args) {
        Dispatch("SendEvent", [&](Handlers::IDesignEventHandler& handler) { handler.SendEvent(args...); });
    }

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

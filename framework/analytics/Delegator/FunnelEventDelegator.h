/*
 * Gives callers one entry point for funnel steps and hides which services receive them.
 */
#pragma once

#include <string>

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IFunnelEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The funnel steps.
class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler> {
public:
    // The name is used only in log lines, so renaming the interface means changing this text by
    // hand.
    FunnelEventDelegator() : EventDelegator("IFunnelEventHandler") {}

    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                         const std::string& eventLog);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

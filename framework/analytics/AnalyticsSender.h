#pragma once

#include "framework/analytics/Delegator/CustomEventDelegator.h"
#include "framework/analytics/Delegator/FunnelEventDelegator.h"
#include "framework/analytics/Delegator/StageEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2 {

// The one entry through which events are reported: one delegator per event kind, started on first use.
class AnalyticsSender {
public:
    // Set at the end of a completed start-up.
    static inline bool IsInited = false;

    // Registers the service handlers once; later calls do nothing.
    static void Init();
    // The stage-event delegator, after the start-up.
    static Delegator::StageEventDelegator& StageEvent();
    // The funnel-step delegator, after the start-up.
    static Delegator::FunnelEventDelegator& FunnelEvent();
    // The custom-event delegator, after the start-up.
    static Delegator::CustomEventDelegator& CustomEvent();

private:
    static inline Delegator::StageEventDelegator stageEventDelegator_;
    static inline Delegator::FunnelEventDelegator funnelEventDelegator_;
    static inline Delegator::CustomEventDelegator customEventDelegator_;
};

}  // namespace Orrivane::Core::AnalyticsV2

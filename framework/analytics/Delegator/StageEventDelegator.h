#pragma once

#include <utility>

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IStageEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The stage reports: starts, completions with a score and failures, in every shape the handlers take,
// passed on one to one.
class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler> {
public:
    StageEventDelegator() : EventDelegator("IStageEventHandler") {}

    template <typename... Args>
    void StartStage(const Args&... args) {
        Dispatch("StartStage", [&](Handlers::IStageEventHandler& handler) { handler.StartStage(args...); });
    }
    template <typename... Args>
    void CompleteStage(const Args&... args) {
        Dispatch("CompleteStage",
                 [&](Handlers::IStageEventHandler& handler) { handler.CompleteStage(args...); });
    }
    template <typename... Args>
    void FailStage(const Args&... args) {
        Dispatch("FailStage", [&](Handlers::IStageEventHandler& handler) { handler.FailStage(args...); });
    }

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    // Only when the analytics settings turn the stage auto-funnel on.
    void TryAddFunnel() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

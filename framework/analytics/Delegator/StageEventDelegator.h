#pragma once

#include <functional>
#include <vector>

namespace Orrivane::Core::AnalyticsV2::Delegator {

// Hands every stage event to each registered handler, in registration order.
class StageEventDelegator {
public:
    // One service's stage-start call.
    using Handler = std::function<void(int stageId)>;
    // The handlers, in registration order.
    std::vector<Handler> handlers;

    // Adds a handler after the ones already registered.
    void Register(Handler handler);
    // Reports the start of stage `stageId` to every handler.
    void StartStage(int stageId) const;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

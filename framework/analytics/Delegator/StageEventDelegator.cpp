#include "framework/analytics/Delegator/StageEventDelegator.h"

#include <utility>

namespace Orrivane::Core::AnalyticsV2::Delegator {

void StageEventDelegator::Register(Handler handler) {
    handlers.push_back(std::move(handler));
}

void StageEventDelegator::StartStage(int stageId) const {
    for (const Handler& handler : handlers) {
        handler(stageId);
    }
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

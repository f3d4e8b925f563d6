#include "framework/analytics/Delegator/FunnelEventDelegator.h"

#include <utility>

namespace Orrivane::Core::AnalyticsV2::Delegator {

void FunnelEventDelegator::Register(Handler handler) {
    handlers.push_back(std::move(handler));
}

void FunnelEventDelegator::SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                                           const std::string& eventLog) const {
    for (const Handler& handler : handlers) {
        handler(category, action, eventLog);
    }
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

#include "framework/analytics/Delegator/CustomEventDelegator.h"

#include <utility>

namespace Orrivane::Core::AnalyticsV2::Delegator {

void CustomEventDelegator::Register(Handler handler) {
    handlers.push_back(std::move(handler));
}

void CustomEventDelegator::Send(const std::string& name, const std::vector<CustomEventLongParam>& longs,
                                const std::vector<CustomEventDoubleParam>& doubles, bool /*serverLog*/,
                                bool /*immediate*/) const {
    for (const Handler& handler : handlers) {
        handler(name, longs, doubles);
    }
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

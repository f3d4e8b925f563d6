#pragma once

namespace Orrivane::Core::AnalyticsV2::Handlers {

// What every analytics handler is: one service's side of one event kind.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

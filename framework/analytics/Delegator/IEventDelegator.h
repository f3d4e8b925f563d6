#pragma once

namespace Orrivane::Core::AnalyticsV2::Delegator {

// What the hub asks of every delegator: to build its handler list and to drop it.
class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    // Builds the handler list; does nothing when it exists.
    virtual void Init() = 0;
    // Drops the handler list; the next Init builds a new one.
    virtual void Release() = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

#pragma once

#include <string>

#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the virtual-currency reports: what the player earned (source) and spent (sink).
class IResourceEventHandler : public IEventHandler {
public:
    virtual void Source(const std::string& currency, int amount, const std::string& placement,
                        const std::string& itemId) = 0;
    virtual void Sink(const std::string& currency, int amount, const std::string& placement,
                      const std::string& itemId) = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

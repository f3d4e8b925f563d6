#pragma once

#include "framework/analytics/Handlers/IResourceEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the virtual-currency reports: resource events, the placement as
// the item type.
class ResourceEventHandler_GameAnalytics : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId) override;
    void Sink(const std::string& currency, int amount, const std::string& placement,
              const std::string& itemId) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

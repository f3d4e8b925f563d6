/*
 * Gives callers one method for currency gained and one for currency spent, each reaching all
 * registered handlers.
 */
#pragma once

#include <string>

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IResourceEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The virtual-currency reports: what the player earned (source) and spent (sink).
class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler> {
public:
    ResourceEventDelegator() : EventDelegator("IResourceEventHandler") {}

    // Currency, placement and item id are all strings, so only their order tells them apart; Sink
    // uses the same order.
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId);
    void Sink(const std::string& currency, int amount, const std::string& placement,
              const std::string& itemId);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

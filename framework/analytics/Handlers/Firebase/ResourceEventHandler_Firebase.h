/*
 * Maps the two directions of a virtual-currency movement onto two app-analytics events and hands
 * both to one private sender, which keeps their parameters alike.
 */
#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseEnums.h"
#include "framework/analytics/Handlers/IResourceEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the virtual-currency reports: "earn_virtual_currency" and
// "spend_virtual_currency".
class ResourceEventHandler_Firebase : public IResourceEventHandler {
public:
    // The direction lives in the event alone: the amount is passed as given, with no sign added.
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId) override {
        Send(EFirebaseEvent::earn_virtual_currency, currency, amount, placement, itemId);
    }
    void Sink(const std::string& currency, int amount, const std::string& placement,
              const std::string& itemId) override {
        Send(EFirebaseEvent::spend_virtual_currency, currency, amount, placement, itemId);
    }

private:
    // Static because a report needs no state: everything sent comes from the arguments.
    static void Send(EFirebaseEvent event, const std::string& currency, int amount,
                     const std::string& placement, const std::string& itemId);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

#pragma once

#include <string>

#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the purchase reports.
class IPaymentEventHandler : public IEventHandler {
public:
    // One completed purchase; `amount` in hundredths of the currency unit (699 for 6.99).
    virtual void Send(const std::string& productName, const std::string& currency, int amount,
                      const std::string& itemType, const std::string& itemId,
                      const std::string& cartType) = 0;
    // One subscription, with the store's receipt text.
    virtual void SendSubscription(const std::string& currency, float price,
                                  const std::string& receiptStr) = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

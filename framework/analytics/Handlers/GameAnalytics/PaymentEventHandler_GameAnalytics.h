#pragma once

#include "framework/analytics/Handlers/IPaymentEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the purchases: a business event of each (the product name is not
// sent); subscriptions are not reported.
class PaymentEventHandler_GameAnalytics : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
    void SendSubscription(const std::string& /*currency*/, float /*price*/,
                          const std::string& /*receiptStr*/) override {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

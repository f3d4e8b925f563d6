#pragma once

#include "framework/analytics/Handlers/IPaymentEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the purchases: the event "in_app_purchase" (the product name is not
// sent). Subscriptions are not sent: the receipt text alone does not carry the product id the event needs.
class PaymentEventHandler_Firebase : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
    void SendSubscription(const std::string& /*currency*/, float /*price*/,
                          const std::string& /*receiptStr*/) override {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

#pragma once

#include "framework/analytics/Handlers/IPaymentEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the purchases: the service's purchase tracking, always on the "Android"
// store in "USD", the item type as the category; subscriptions are not reported.
class PaymentEventHandler_ByteBrew : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
    void SendSubscription(const std::string& /*currency*/, float /*price*/,
                          const std::string& /*receiptStr*/) override {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

#pragma once

#include <string>

#include "framework/analytics/Handlers/IPaymentEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The install-attribution service's side of the purchase reports: a purchase whose price ends in .33, .66
// or .99 is tracked under the product's token, or under the common purchase token when the settings set
// one; any other price is logged as invalid and not sent.
class PaymentEventHandler_Adjust : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
    // The attribution service here takes no store subscriptions: nothing is sent.
    void SendSubscription(const std::string& currency, float price, const std::string& receiptStr) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

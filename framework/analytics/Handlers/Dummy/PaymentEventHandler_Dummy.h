/*
 * Declares a payment handler without state: item purchases, with a whole-number amount, and
 * subscriptions, with a fractional price and a receipt, come in through separate methods.
 */
#pragma once

#include "framework/analytics/Handlers/IPaymentEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the purchases.
class PaymentEventHandler_Dummy : public IPaymentEventHandler {
public:
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
    void SendSubscription(const std::string& currency, float price, const std::string& receiptStr) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

#pragma once

#include <string>

#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/IPaymentEventHandler.h"
#include "framework/purchases/PaymentManager.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The purchase reports. `amount` is the price in hundredths of the currency unit (699 for 6.99).
class PaymentEventDelegator : public EventDelegator<Handlers::IPaymentEventHandler> {
public:
    PaymentEventDelegator() : EventDelegator("IPaymentEventHandler") {}

    // Sends one purchase to every handler.
    void Send(const std::string& productName, const std::string& currency, int amount,
              const std::string& itemType, const std::string& itemId, const std::string& cartType);
    // Reports one completed purchase: to every handler, then to the profile's purchase count and revenue
    // (saved) and to the publisher's purchase record. The profile and the record are kept whatever a
    // handler did.
    void ReportPurchase(PaymentManager::EProductCategory category, const std::string& productName,
                        const std::string& currency, int amount, const std::string& itemType,
                        const std::string& itemId, const std::string& cartType);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

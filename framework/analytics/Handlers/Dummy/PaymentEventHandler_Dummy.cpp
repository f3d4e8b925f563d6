/*
 * Writes a purchase or a subscription as a single info line tagged with the method's name; every
 * argument is put into the text, and nothing is kept afterwards.
 */
#include "framework/analytics/Handlers/Dummy/PaymentEventHandler_Dummy.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_Dummy::Send(const std::string& productName, const std::string& currency, int amount,
                                     const std::string& itemType, const std::string& itemId,
                                     const std::string& cartType) {
    platform::Log::Info("<color=#88ff55>[AnalyticsV2.Payment.Send]</color>productName: " + productName +
                        ",  currency: " + currency + ",  amount: " + platform::Number::ToString(amount) +
                        ",  itemType: " + itemType + ",  itemId: " + itemId + ",  cartType: " + cartType);
}

// The price is written as passed, with no rounding or conversion here. The receipt goes in whole
// and last, so however long it is, the currency and price stay readable at the start.
void PaymentEventHandler_Dummy::SendSubscription(const std::string& currency, float price,
                                                 const std::string& receiptStr) {
    platform::Log::Info("<color=#88ff55>[AnalyticsV2.Payment.SendSubscription]</color>currency: " + currency +
                        ",  price: " + platform::Number::ToString(price) + ", receipt: " + receiptStr);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

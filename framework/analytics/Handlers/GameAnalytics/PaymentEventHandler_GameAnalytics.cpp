/*
 * Writes a purchase to the debug log and then reports it to the game-analytics service as a
 * business event.
 */
#include "framework/analytics/Handlers/GameAnalytics/PaymentEventHandler_GameAnalytics.h"

#include "framework/analytics/DebugLogger.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_GameAnalytics::Send(const std::string& productName, const std::string& currency,
                                             int amount, const std::string& itemType,
                                             const std::string& itemId, const std::string& cartType) {
    // This line is the only place where the product name is used, since the event below identifies
    // the purchase by item type and item id.
    DebugLogger::Log("PaymentEventHandler_GameAnalytics", "Send",
                     "productName: " + productName + ",  currency: " + currency +
                         ",  amount: " + platform::Number::ToString(amount) + ",  itemType: " + itemType +
                         ",  itemId: " + itemId + ",  cartType: " + cartType);
    // The amount goes out exactly as the caller gave it, with no conversion between currency
    // units, so the caller must already supply it in the unit the service expects.
    platform::Services::Get<platform::GameAnalytics>().NewBusinessEvent(currency, amount, itemType, itemId,
                                                                        cartType);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

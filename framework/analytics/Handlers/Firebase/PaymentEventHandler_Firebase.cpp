/*
 * Turns a purchase into one app-analytics event, passing the caller's texts and whole-number
 * amount on as they come.
 */
#include "framework/analytics/Handlers/Firebase/PaymentEventHandler_Firebase.h"

#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_Firebase::Send(const std::string& /*productName*/, const std::string& currency,
                                        int amount, const std::string& itemType, const std::string& itemId,
                                        const std::string& cartType) {
    // The event name is repeated as the "action" parameter. The braces around the amount forbid a
    // narrowing conversion, so giving it a wider type would stop the build here.
    FirebaseHelper::LogEvent("in_app_purchase", {{"action", std::string("in_app_purchase")},
                                                 {"currency", currency},
                                                 {"amount", std::int32_t{amount}},
                                                 {"item_type", itemType},
                                                 {"item_id", itemId},
                                                 {"cart_type", cartType}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

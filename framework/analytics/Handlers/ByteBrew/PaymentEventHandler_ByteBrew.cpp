/*
 * Reports a purchase through the service's own purchase tracking instead of a custom event.
 */
#include "framework/analytics/Handlers/ByteBrew/PaymentEventHandler_ByteBrew.h"

#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void PaymentEventHandler_ByteBrew::Send(const std::string& /*productName*/, const std::string& /*currency*/,
                                        int amount, const std::string& itemType, const std::string& itemId,
                                        const std::string& /*cartType*/) {
    // The amount is in hundredths, so 499 becomes about 4.99. The item id goes before the item
    // type, the reverse of this method's parameters; both are strings, so a swap would still
    // compile.
    platform::Services::Get<platform::LiveOps>().TrackInAppPurchase(
        "Android", "USD", static_cast<float>(amount) / 100.0f, itemId, itemType);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

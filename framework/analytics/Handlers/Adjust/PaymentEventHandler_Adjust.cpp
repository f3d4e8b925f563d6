/*
 * Turns a purchase into one or two tracked events, depending on whether the settings hold a common
 * purchase token. Send first checks the price ending, and only a price that passes reaches the
 * debug log and the token choice. Subscriptions end in an empty method.
 */
#include "framework/analytics/Handlers/Adjust/PaymentEventHandler_Adjust.h"

#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/Common/AdjustHelper.h"
#include "framework/analytics/DebugLogger.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using AnalyticsCommon::AdjustEventSettings;
using AnalyticsCommon::AdjustHelper;

namespace {

constexpr const char* kClass = "PaymentEventHandler_Adjust";

}  // namespace

void PaymentEventHandler_Adjust::Send(const std::string& productName, const std::string& currency, int amount,
                                      const std::string& itemType, const std::string& itemId,
                                      const std::string& cartType) {
    // The price in currency units, reckoned in single precision as the store's prices are.
    const float revenue = static_cast<float>(amount) * 0.01f;
    // The check runs on the integer amount, not on the float, so rounding cannot change the
    // result: 499 leaves 99 and passes with a revenue of about 4.99, while 500 leaves 0 and is
    // refused. A negative amount leaves zero or a negative remainder, so it is refused too.
    const int cents = amount % 100;
    if (cents != 33 && cents != 66 && cents != 99) {
        platform::Log::Error("[PaymentEventHandler_Adjust] found invalid price. " +
                             platform::Number::ToString(revenue) + ",  itemType: " + itemType +
                             ",  itemId: " + itemId);
        return;
    }
    DebugLogger::Log(kClass, "Send",
                     "productName: " + productName + ",  currency: " + currency +
                         ",  amount: " + platform::Number::ToString(amount) + ",  itemType: " + itemType +
                         ",  itemId: " + itemId + ",  cartType: " + cartType);
    const AdjustEventSettings& settings = AdjustEventSettings::Instance();
    if (!settings.HasIapCommonEventToken()) {
        // Without a common token productName itself is passed as the event token, and that one
        // event carries the revenue.
        DebugLogger::Log(kClass, "Send", "USE specific event token. " + productName);
        AdjustHelper::trackEvent(productName, revenue, currency);
        return;
    }
    DebugLogger::Log(kClass, "Send", "USE common event token. " + settings.IapCommonEventToken());
    // With a common token two events go out for one purchase. The product's event carries zero
    // revenue because the common event below carries the full sum; giving both the price would
    // count it twice.
    AdjustHelper::trackEvent(productName, 0.0f, currency);
    AdjustHelper::trackEvent(settings.IapCommonEventToken(), revenue, currency);
}

void PaymentEventHandler_Adjust::SendSubscription(const std::string& /*currency*/, float /*price*/,
                                                  const std::string& /*receiptStr*/) {}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers

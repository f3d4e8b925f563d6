/*
 * Reports purchases to four services and keeps the player's own purchase totals. Send only informs
 * the handlers, while ReportPurchase calls Send and then updates the saved profile and the
 * publisher's record. These last two steps do not depend on the handler list, so they also run
 * when it is empty or absent.
 */
#include "framework/analytics/Delegator/PaymentEventDelegator.h"

#include "framework/analytics/Handlers/Adjust/PaymentEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/PaymentEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/PaymentEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/PaymentEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/OvAnalyticHelper.h"
#include "framework/app/User.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

using Handlers::OvAnalyticHelper;

void PaymentEventDelegator::Send(const std::string& productName, const std::string& currency, int amount,
                                 const std::string& itemType, const std::string& itemId,
                                 const std::string& cartType) {
    Dispatch("Send", [&](Handlers::IPaymentEventHandler& handler) {
        handler.Send(productName, currency, amount, itemType, itemId, cartType);
    });
}

// Call it once for each completed purchase: every call adds one to the count and the price to the
// revenue.
void PaymentEventDelegator::ReportPurchase(PaymentManager::EProductCategory category,
                                           const std::string& productName, const std::string& currency,
                                           int amount, const std::string& itemType, const std::string& itemId,
                                           const std::string& cartType) {
    Send(productName, currency, amount, itemType, itemId, cartType);
    // Handlers get the amount in hundredths, the profile and the record get whole units: 1250
    // becomes 12.5.
    const auto price = static_cast<float>(amount * 0.01);
    User::set_PurchaseCount(User::PurchaseCount() + 1);
    User::set_TotalIapRev(User::TotalIapRev() + price);
    // Saving comes after both setters so that one save covers the new count and the new revenue.
    User::Save();
    // Every category other than Subscription is recorded as inapp, including one added later.
    OvAnalyticHelper::Log(category == PaymentManager::EProductCategory::Subscription
                              ? OvAnalyticHelper::ItemCategory::subscription
                              : OvAnalyticHelper::ItemCategory::inapp,
                          itemId, price);
}

void PaymentEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::PaymentEventHandler_GameAnalytics>();
}

void PaymentEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::PaymentEventHandler_Firebase>();
}

void PaymentEventDelegator::TryAddAdjust() {
    Add<Handlers::PaymentEventHandler_Adjust>();
}

void PaymentEventDelegator::TryAddByteBrew() {
    Add<Handlers::PaymentEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

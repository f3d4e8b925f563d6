/*
 * Ties the rewarded-event delegator to its concrete handlers: each service hook makes one call to
 * Add with the handler type for that service. None of the four hooks looks at a setting first, and
 * no event is reported from here.
 */
#include "framework/analytics/Delegator/RewardedEventDelegator.h"

#include "framework/analytics/Handlers/Adjust/RewardedEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/RewardedEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/RewardedEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/RewardedEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void RewardedEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::RewardedEventHandler_GameAnalytics>();
}

void RewardedEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::RewardedEventHandler_Firebase>();
}

void RewardedEventDelegator::TryAddAdjust() {
    Add<Handlers::RewardedEventHandler_Adjust>();
}

void RewardedEventDelegator::TryAddByteBrew() {
    Add<Handlers::RewardedEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

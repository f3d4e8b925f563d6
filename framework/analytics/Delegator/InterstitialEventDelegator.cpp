/*
 * Chooses the services that get interstitial reports, one new handler for each hook. The reports
 * come from the shared ad delegator and reach GameAnalytics, Firebase, Adjust and ByteBrew in that
 * order, which Init fixes. A hook adds without looking for duplicates; Init's early return while a
 * list exists keeps each service to one handler.
 */
#include "framework/analytics/Delegator/InterstitialEventDelegator.h"

#include "framework/analytics/Handlers/Adjust/InterstitialEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/InterstitialEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/InterstitialEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/InterstitialEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void InterstitialEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::InterstitialEventHandler_GameAnalytics>();
}

void InterstitialEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::InterstitialEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddAdjust() {
    Add<Handlers::InterstitialEventHandler_Adjust>();
}

void InterstitialEventDelegator::TryAddByteBrew() {
    Add<Handlers::InterstitialEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

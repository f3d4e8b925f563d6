/*
 * Chooses the services that get banner reports; each hook adds one new handler. Init calls these
 * hooks after the bundle check, so reports reach GameAnalytics, Firebase, Adjust and ByteBrew in
 * that order, whatever the order of the definitions here.
 */
#include "framework/analytics/Delegator/BannerEventDelegator.h"

#include "framework/analytics/Handlers/Adjust/BannerEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/BannerEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/BannerEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/BannerEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void BannerEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::BannerEventHandler_GameAnalytics>();
}

void BannerEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::BannerEventHandler_Firebase>();
}

void BannerEventDelegator::TryAddAdjust() {
    Add<Handlers::BannerEventHandler_Adjust>();
}

void BannerEventDelegator::TryAddByteBrew() {
    Add<Handlers::BannerEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

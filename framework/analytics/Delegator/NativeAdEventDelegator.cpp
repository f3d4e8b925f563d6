/*
 * Registers the native-ad handlers, GameAnalytics before Firebase; the hooks for Adjust and
 * ByteBrew keep their empty defaults, so those services get no native-ad reports.
 */
#include "framework/analytics/Delegator/NativeAdEventDelegator.h"

#include "framework/analytics/Handlers/Firebase/NativeAdEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/NativeAdEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void NativeAdEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::NativeAdEventHandler_GameAnalytics>();
}

void NativeAdEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::NativeAdEventHandler_Firebase>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

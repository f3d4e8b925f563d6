/*
 * Picks the concrete handler that each service hook adds to the stage delegator, whose dispatch
 * templates reach the handlers through IStageEventHandler. Four hooks add theirs unconditionally;
 * the funnel hook asks the settings first.
 */
#include "framework/analytics/Delegator/StageEventDelegator.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/Handlers/Adjust/StageEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/StageEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/StageEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_Funnel.h"
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void StageEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust() {
    Add<Handlers::StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddFunnel() {
    // The flag is read only when this hook runs. The funnel handler has its own hook, so it comes
    // beside StageEventHandler_GameAnalytics and does not replace it.
    if (AnalyticsV2Settings::Load().UseStageAutoFunnel()) {
        Add<Handlers::StageEventHandler_Funnel>();
    }
}

void StageEventDelegator::TryAddByteBrew() {
    Add<Handlers::StageEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

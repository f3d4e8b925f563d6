/*
 * Registers the app-open ad handlers, Firebase before ByteBrew; the other services' hooks keep
 * their empty defaults and add nothing.
 */
#include "framework/analytics/Delegator/OpenAdEventDelegator.h"

#include "framework/analytics/Handlers/ByteBrew/OpenAdEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/OpenAdEventHandler_Firebase.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void OpenAdEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::OpenAdEventHandler_Firebase>();
}

void OpenAdEventDelegator::TryAddByteBrew() {
    Add<Handlers::OpenAdEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

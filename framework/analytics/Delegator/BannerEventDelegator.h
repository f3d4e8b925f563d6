/*
 * Picks the handlers for banners by overriding four registration hooks; the report methods
 * themselves come from the shared ad delegator.
 */
#pragma once

#include "framework/analytics/Delegator/AdsEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The reports of banners.
class BannerEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

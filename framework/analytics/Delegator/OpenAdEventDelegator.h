#pragma once

#include "framework/analytics/Delegator/AdsEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The reports of app-open ads.
class OpenAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

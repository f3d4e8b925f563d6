#pragma once

#include "framework/analytics/Delegator/AdsEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The reports of native ads.
class NativeAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator

#pragma once

#include <cstdint>
#include <functional>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The reward popup the dynamic-interval manager shows before an interstitial; a component of the popup
// template implements it.
class IPopupView {
public:
    virtual ~IPopupView() = default;
    // Prepares the freshly made view: hidden and inactive.
    virtual void Init() = 0;
    // Shows the popup for `rewardAmount` (0 or less: no reward offered) and calls `onHideCallback` once the
    // popup has closed.
    virtual void Show(std::int32_t rewardAmount, std::function<void()> onHideCallback) = 0;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

/*
 * Holds the typed pointers through which the popup view reaches its buttons, icon and texts, all
 * filled in Awake.
 */
#pragma once

#include "framework/ui/base/UIBase.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The reward popup's parts, bound from its template when the view wakes.
class DISWPSampleView_Base : public UIv2::UIBase {
public:
    // Each pointer is null before Awake and may stay null when the template lacks the part, so
    // test it before use.
    platform::Button* BTN_GetReward = nullptr;
    platform::Button* BTN_OK = nullptr;
    platform::Image* IMG_Icon = nullptr;
    platform::TextMeshProUGUI* TMP_PopupTitle = nullptr;
    platform::TextMeshProUGUI* TMP_PopupMessage = nullptr;
    platform::TextMeshProUGUI* TMP_GetRewardCaption = nullptr;
    platform::TextMeshProUGUI* TMP_OKCaption = nullptr;

    void Awake() override;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

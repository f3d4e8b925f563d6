/*
 * Fills the view's part pointers when it wakes, looking each part up by a name equal to the
 * member's. Renaming a part in the template therefore needs the same change here.
 */
#include "framework/ads/dis/DISWPSampleView_Base.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

void DISWPSampleView_Base::Awake() {
    BTN_GetReward = BindButton("BTN_GetReward");
    BTN_OK = BindButton("BTN_OK");
    IMG_Icon = Bind<platform::Image>("IMG_Icon");
    TMP_PopupTitle = Bind<platform::TextMeshProUGUI>("TMP_PopupTitle");
    TMP_PopupMessage = Bind<platform::TextMeshProUGUI>("TMP_PopupMessage");
    TMP_GetRewardCaption = Bind<platform::TextMeshProUGUI>("TMP_GetRewardCaption");
    TMP_OKCaption = Bind<platform::TextMeshProUGUI>("TMP_OKCaption");
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

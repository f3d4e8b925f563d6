/*
 * Makes the ad components known to the type registry, each under a fixed text name, and binds the
 * methods that can be reached by name. The names are strings of their own: renaming a C++ class
 * leaves them alone, while changing a string cuts off the assets that still carry the old one.
 */
#include "framework/ads/AdsTypes.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdTestUI.h"
#include "framework/ads/AmazonSetting.h"
#include "framework/ads/GoogleNative/GoogleNativeFallback.h"
#include "framework/ads/dis/DISWPSampleView.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::Ads {

void AdsTypes::Register() {
    platform::TypeRegistry::Register<AdManager>("Orrivane.Ads.AdManager");
    platform::TypeRegistry::Register<AmazonSetting>("Orrivane.Ads.AmazonSetting");
    platform::TypeRegistry::Register<AdTestUI>("Orrivane.Ads.AdTestUI")
        .Method("OnShowBanner", &AdTestUI::OnShowBanner)
        .Method("OnHideBanner", &AdTestUI::OnHideBanner)
        .Method("OnShowInterstitial", &AdTestUI::OnShowInterstitial)
        .Method("OnShowRewardVideo", &AdTestUI::OnShowRewardVideo)
        .Method("OnClearLog", &AdTestUI::OnClearLog)
        .Method("OnClose", &AdTestUI::OnClose);
    platform::TypeRegistry::Register<FeatureTemplate::DynamicIntervalISWithPopup::DISWPSampleView>(
        "Orrivane.FeatureTemplate.DynamicIntervalISWithPopup.DISWPSampleView");
    platform::TypeRegistry::Register<GoogleNative::GoogleNativeFallback>(
        "Orrivane.GoogleNative.GoogleNativeFallback")
        .Method("OnAdLoadFailed", &GoogleNative::GoogleNativeFallback::OnAdLoadFailed);
    // Comes last, when the fallback's type and its OnAdLoadFailed are already registered.
    GoogleNative::GoogleNativeFallback::LoadGoogleNativeFallback();
}

}  // namespace Orrivane::Ads

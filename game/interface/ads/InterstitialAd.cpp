#include "game/interface/ads/InterstitialAd.h"

#include "framework/ads/AdsHelper.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/services/Services.h"
#include "platform/services/review/Review.h"

namespace TALMERIX::Ads {

void InterstitialAd::AppReviewEvent() {
    ReviewLater().Forget();
}

void InterstitialAd::ADRemove() {
    if (auto* hud = Component::UI::UIIndicator::Existing()) {
        hud->NoAdsPopUpBtnSetActive(false);
    }
    Orrivane::LaunchOps::Ads::AdsHelper::Banner::Hide();
    platform::Log::Info("<color=#00ff00>광고 제거</color>");
}

platform::Task<void> InterstitialAd::ReviewLater() {
    co_await platform::Tasks::Delay(kReviewDelay);
    platform::Services::Get<platform::Review>().RequestReviewFlow([](platform::ReviewErrorCode code,
                                                                     int info) {
        if (code != platform::ReviewErrorCode::NoError) {
            platform::Log::Warning("[Review] the store gave no review flow; no prompt");
            return;
        }
        platform::Services::Get<platform::Review>().LaunchReviewFlow(info, [](platform::ReviewErrorCode) {});
    });
}

}  // namespace TALMERIX::Ads

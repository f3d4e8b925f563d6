#include "game/interface/ads/InterstitialAd.h"

#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/services/Services.h"
#include "platform/services/review/Review.h"

namespace TALMERIX::Ads {

void InterstitialAd::AppReviewEvent() {
    ReviewLater().Forget();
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

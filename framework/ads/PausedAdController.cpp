/*
 * Measures the time between a pause and the following resume and asks for an app-open ad when it
 * reaches the configured interval. The times and the lock are shared through AdsHelper::Paused.
 */
#include "framework/ads/PausedAdController.h"

#include "framework/ads/AdsHelper.h"
#include "framework/ads/AppOpenAdManager.h"
#include "framework/app/User.h"
#include "platform/core/loop/Time.h"

namespace Orrivane::LaunchOps::Ads {

void PausedAdController::OnApplicationPause(bool pauseStatus) {
    if (Core::User::NoAds()) {
        return;
    }
    const double now = platform::Time::realtimeSinceStartupAsDouble();
    if (pauseStatus) {
        AdsHelper::Paused::LastTimePaused = now;
        return;
    }
    // A stay of exactly the interval already counts as long enough.
    if (now - AdsHelper::Paused::LastTimePaused >= AdsHelper::Paused::Interval &&
        !AdsHelper::Paused::IsLocked()) {
        Orrivane::Ads::AppOpenAdManager::Instance().ShowAdIfAvailable();
        AdsHelper::Paused::LastTimeShown = now;
    }
}

}  // namespace Orrivane::LaunchOps::Ads

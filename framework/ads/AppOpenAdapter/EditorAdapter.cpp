/*
 * Stands in for an ads SDK by logging load and show requests, without changing state or calling
 * anything back.
 */
#include "framework/ads/AppOpenAdapter/EditorAdapter.h"

#include "platform/core/log/Log.h"

namespace Orrivane::Ads::AppOpenAdapter {

void EditorAdapter::LoadAd() {
    platform::Log::Info("[Orrivane.Ads.AppOpenAdapter.EditorAdapter.LoadAd]");
}

void EditorAdapter::ShowAdIfAvailable() {
    platform::Log::Info("[Orrivane.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");
}

}  // namespace Orrivane::Ads::AppOpenAdapter

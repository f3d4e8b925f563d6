/*
 * Forwards app-open ad requests to the one adapter the manager owns, which its constructor builds
 * and SetAdapter can replace. Each call tests adapter_ first, because SetAdapter accepts null.
 */
#include "framework/ads/AppOpenAdManager.h"

#include <utility>

#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"

namespace Orrivane::Ads {

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return instance;
}

AppOpenAdManager::AppOpenAdManager() : adapter_(std::make_unique<AppOpenAdapter::AdmobAdapter>()) {}

bool AppOpenAdManager::IsAdAvailable() const {
    return adapter_ && adapter_->IsAdAvailable();
}

bool AppOpenAdManager::IsShowingAd() const {
    return adapter_ && adapter_->IsShowingAd();
}

void AppOpenAdManager::LoadAd() {
    if (adapter_) {
        adapter_->LoadAd();
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (adapter_) {
        adapter_->ShowAdIfAvailable();
    }
}

void AppOpenAdManager::SetAdapter(std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> adapter) {
    // The assignment destroys the old adapter; for an AdmobAdapter this expires alive_, which
    // silences its pending SDK answers.
    adapter_ = std::move(adapter);
}

}  // namespace Orrivane::Ads

/*
 * Creates the audio-ad manager on first use and passes requests to its adapter; without one, a
 * show's callback is destroyed uncalled.
 */
#include "framework/ads/AudioAdManager.h"

#include <utility>

namespace Orrivane::Ads {

AudioAdManager& AudioAdManager::Instance() {
    static AudioAdManager instance;
    return instance;
}

void AudioAdManager::LoadAd() {
    if (adapter_) {
        adapter_->LoadAd();
    }
}

void AudioAdManager::ShowAdIfAvailable(std::function<void(bool)> callback) {
    if (adapter_) {
        adapter_->ShowAdIfAvailable(std::move(callback));
    }
}

}  // namespace Orrivane::Ads

#pragma once

#include <functional>
#include <memory>

#include "framework/ads/AudioAdapter/IAudioAdapter.h"

namespace Orrivane::Ads {

// The audio ads, in the shape of the app-open ads. No audio-ad SDK is used, so the manager holds no
// adapter: it answers false and does nothing, and a show's callback is never called.
class AudioAdManager {
public:
    // The manager, made on first use.
    static AudioAdManager& Instance();

    bool IsAdAvailable() const { return adapter_ && adapter_->IsAdAvailable(); }
    bool IsShowingAd() const { return adapter_ && adapter_->IsShowingAd(); }
    void LoadAd();
    void ShowAdIfAvailable(std::function<void(bool)> callback);

private:
    AudioAdManager() = default;

    std::unique_ptr<AudioAdapter::IAudioAdapter> adapter_;
};

}  // namespace Orrivane::Ads

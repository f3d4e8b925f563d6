#pragma once

#include <functional>

namespace Orrivane::Ads::AudioAdapter {

// One ads SDK's audio ads as the audio-ad manager drives them.
class IAudioAdapter {
public:
    virtual ~IAudioAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    // Plays the loaded ad; `callback` hears whether it played.
    virtual void ShowAdIfAvailable(std::function<void(bool)> callback) = 0;
};

}  // namespace Orrivane::Ads::AudioAdapter

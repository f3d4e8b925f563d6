#pragma once

#include <functional>

namespace platform {

// The social SDK: app activations and advertiser tracking.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    // Starts the SDK; `done` runs once it is ready.
    virtual void Init(std::function<void()> done) = 0;
    // True once the SDK has started.
    virtual bool IsInitialized() const = 0;
    // Reports that the application came to the foreground.
    virtual void ActivateApp() = 0;
    // Turns advertiser tracking on or off.
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace platform

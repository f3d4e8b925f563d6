#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/social/SocialSdk.h"

namespace platform {

// The social SDK offline: it starts after "initializeDelay" and records what it is told. Settings: the
// "SocialSdk" section of services.json.
class SimulatedSocialSdk : public SocialSdk, private SimulatedService {
    bool initialized_ = false;

public:
    // Reads its settings from the current services.json.
    SimulatedSocialSdk();

    // The SocialSdk calls, simulated as above.
    void Init(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
};

}  // namespace platform

#pragma once

#include <functional>
#include <vector>

#include "platform/services/SimulatedService.h"
#include "platform/services/liveops/LiveOps.h"

namespace platform {

// The live-ops service offline: the library is ready "readyDelay" after Initialize and the remote
// configuration ("remoteConfig": key to value, the running test under "AB_TEST" and its group under the
// test's name) arrives "remoteConfigDelay" after that. Settings: the "LiveOps" section of services.json.
class SimulatedLiveOps : public LiveOps, private SimulatedService {
    bool initialized_ = false;
    bool ready_ = false;
    bool configArrived_ = false;
    std::vector<std::function<void()>> waiting_;

public:
    // Reads its settings from the current services.json.
    SimulatedLiveOps();

    // The LiveOps calls, simulated as above.
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLibraryReady() const override { return ready_; }
    void RemoteConfigsUpdated(std::function<void()> callback) override;
    std::string GetRemoteConfigValue(const std::string& key, const std::string& fallback) override;
    void CustomEvent(const std::string& name, const Parameters& parameters) override;
    void NewProgressionEvent(LiveOpsProgressionType type, const std::string& environment,
                             const std::string& stage, const std::optional<std::string>& value) override;
    void TrackAdEvent(LiveOpsAdType type, const std::string& placement) override;
    void TrackInAppPurchase(const std::string& store, const std::string& currency, float amount,
                            const std::string& itemId, const std::string& category) override;
};

}  // namespace platform

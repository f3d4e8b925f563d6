#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The kinds of ad view the live-ops service tracks.
enum class LiveOpsAdType { Interstitial, Reward, Banner };

NLOHMANN_JSON_SERIALIZE_ENUM(LiveOpsAdType, {{LiveOpsAdType::Interstitial, "Interstitial"},
                                             {LiveOpsAdType::Reward, "Reward"},
                                             {LiveOpsAdType::Banner, "Banner"}})

// How a progression event of the live-ops service ends a level, or starts it.
enum class LiveOpsProgressionType { Started, Completed, Failed };

NLOHMANN_JSON_SERIALIZE_ENUM(LiveOpsProgressionType, {{LiveOpsProgressionType::Started, "Started"},
                                                      {LiveOpsProgressionType::Completed, "Completed"},
                                                      {LiveOpsProgressionType::Failed, "Failed"}})

// The live-ops analytics service: custom events, ad and purchase tracking, and the remote configuration
// that carries its A/B tests.
class LiveOps {
public:
    virtual ~LiveOps() = default;

    // Text parameters of a custom event, in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Starts the SDK.
    virtual void Initialize() = 0;
    // True once Initialize has run.
    virtual bool IsInitialized() const = 0;
    // True once the SDK's library has finished initialising.
    virtual bool IsLibraryReady() const = 0;
    // Registers `callback` for the arrival of the remote configuration (at once on a later frame if it has
    // already arrived).
    virtual void RemoteConfigsUpdated(std::function<void()> callback) = 0;
    // The remote value of `key`, or `fallback` when the service holds none.
    virtual std::string GetRemoteConfigValue(const std::string& key, const std::string& fallback) = 0;
    // Sends a custom event.
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
    // Records a progression event of a stage in an environment (a world), with a value text when given.
    virtual void NewProgressionEvent(LiveOpsProgressionType type, const std::string& environment,
                                     const std::string& stage, const std::optional<std::string>& value) = 0;
    // Records an ad view at `placement`.
    virtual void TrackAdEvent(LiveOpsAdType type, const std::string& placement) = 0;
    // Records an in-app purchase.
    virtual void TrackInAppPurchase(const std::string& store, const std::string& currency, float amount,
                                    const std::string& itemId, const std::string& category) = 0;
};

}  // namespace platform

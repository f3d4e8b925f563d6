#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/attribution/Attribution.h"

namespace platform {

// The attribution service offline: "attributionDelay" after the start it reports the configured
// "attribution" (adid, network, campaign); the advertising id answers "advertisingId" after "idDelay".
// Settings: the "Attribution" section of services.json.
class SimulatedAttribution : public Attribution, private SimulatedService {
public:
    // Reads its settings from the current services.json.
    SimulatedAttribution();

    // The Attribution calls, simulated as above.
    void Start(const AttributionConfig& config,
               std::function<void(const AttributionInfo&)> onAttributionChanged) override;
    void GetAdvertisingId(std::function<void(const std::string&)> answer) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

private:
    // The configured attribution value at `key`; absent when unset or null.
    std::optional<std::string> Value(const char* key) const;
};

}  // namespace platform

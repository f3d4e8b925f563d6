#pragma once

#include <functional>
#include <string>

#include "platform/services/attribution/AttributionAdRevenue.h"
#include "platform/services/attribution/AttributionConfig.h"
#include "platform/services/attribution/AttributionEvent.h"
#include "platform/services/attribution/AttributionInfo.h"

namespace platform {

// The install-attribution service: it attributes the install, answers the advertising id and receives
// events and ad revenue.
class Attribution {
public:
    virtual ~Attribution() = default;

    // Starts the SDK; `onAttributionChanged` runs whenever the attribution changes.
    virtual void Start(const AttributionConfig& config,
                       std::function<void(const AttributionInfo&)> onAttributionChanged) = 0;
    // Asks for the device's advertising id.
    virtual void GetAdvertisingId(std::function<void(const std::string&)> answer) = 0;
    // Sends one event.
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    // Sends one ad impression's revenue.
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace platform

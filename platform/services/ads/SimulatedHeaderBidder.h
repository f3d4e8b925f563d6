#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/ads/HeaderBidder.h"

namespace platform {

// The header bidder offline: a bid answers after "bidDelay", with a response at "bidRate" and otherwise
// the configured "error". Settings: the "HeaderBidder" section of services.json.
class SimulatedHeaderBidder : public HeaderBidder, private SimulatedService {
public:
    // Reads its settings from the current services.json.
    SimulatedHeaderBidder();

    // The HeaderBidder calls, simulated as above.
    void Initialize(const std::string& appId) override;
    void SetAdNetwork(const std::string& network) override;
    void EnableLogging(bool enabled) override;
    void EnableTesting(bool enabled) override;
    void RequestBid(const BidRequest& request, std::function<void(const std::string& response)> onSuccess,
                    std::function<void(const AdError& error)> onFailure) override;
};

}  // namespace platform

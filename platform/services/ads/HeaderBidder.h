#pragma once

#include <functional>
#include <string>

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/BidRequest.h"

namespace platform {

// The header-bidding SDK in front of the mediation SDK: it answers a bid for a slot, which the mediation
// SDK receives with the load it bids for.
class HeaderBidder {
public:
    virtual ~HeaderBidder() = default;

    // Starts the SDK with its application id.
    virtual void Initialize(const std::string& appId) = 0;
    // Names the mediation SDK that receives the bids.
    virtual void SetAdNetwork(const std::string& network) = 0;
    // Turns the SDK's own logging on or off.
    virtual void EnableLogging(bool enabled) = 0;
    // Turns the SDK's test mode on or off.
    virtual void EnableTesting(bool enabled) = 0;
    // Asks for a bid; exactly one of the two answers runs, on a later frame.
    virtual void RequestBid(const BidRequest& request,
                            std::function<void(const std::string& response)> onSuccess,
                            std::function<void(const AdError& error)> onFailure) = 0;
};

}  // namespace platform

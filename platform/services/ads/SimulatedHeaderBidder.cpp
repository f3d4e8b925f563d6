/*
 * Journals each call and, for a bid request, settles the outcome from the settings straight away,
 * then schedules one of the two callbacks through Later. The setup calls only leave a record; what
 * they pass does not change how a bid here turns out.
 */
#include "platform/services/ads/SimulatedHeaderBidder.h"

#include <utility>

namespace platform {

SimulatedHeaderBidder::SimulatedHeaderBidder() : SimulatedService("HeaderBidder") {}

void SimulatedHeaderBidder::Initialize(const std::string& appId) {
    // The application id comes with the build; the journal only says whether there was one.
    Record("Initialize", {{"hasAppId", !appId.empty()}});
}

void SimulatedHeaderBidder::SetAdNetwork(const std::string& network) {
    Record("SetAdNetwork", {{"network", network}});
}

void SimulatedHeaderBidder::EnableLogging(bool enabled) {
    Record("EnableLogging", {{"enabled", enabled}});
}

void SimulatedHeaderBidder::EnableTesting(bool enabled) {
    Record("EnableTesting", {{"enabled", enabled}});
}

void SimulatedHeaderBidder::RequestBid(const BidRequest& request,
                                       std::function<void(const std::string& response)> onSuccess,
                                       std::function<void(const AdError& error)> onFailure) {
    Record("RequestBid", request);
    // The draw is made when the request comes in, so the delayed callback only reports a result
    // already fixed. Without a "bidRate" setting the rate is 1.0.
    if (Chance(Setting<double>("bidRate", 1.0))) {
        // Slot "home" gives the response "bid:home"; an empty slot id gives just "bid:".
        const std::string response = "bid:" + request.slotId;
        Later(Delay("bidDelay"), "OnBidSuccess", {{"slotId", request.slotId}, {"response", response}},
              [onSuccess = std::move(onSuccess), response] { onSuccess(response); });
        return;
    }
    const auto error = Setting<AdError>("error", {.code = 1, .name = "NoBid", .message = "No bid"});
    Later(Delay("bidDelay"), "OnBidFailure", {{"slotId", request.slotId}, {"error", error}},
          [onFailure = std::move(onFailure), error] { onFailure(error); });
}

}  // namespace platform

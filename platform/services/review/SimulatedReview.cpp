/*
 * Records each call, reads the configured answer at once and passes it to the callback through
 * Later. A launch takes whatever id it is given and does not check that a request granted it.
 */
#include "platform/services/review/SimulatedReview.h"

#include <string>
#include <utility>

namespace platform {

SimulatedReview::SimulatedReview() : SimulatedService("Review") {}

void SimulatedReview::RequestReviewFlow(std::function<void(ReviewErrorCode code, int reviewInfo)> done) {
    Record("RequestReviewFlow");
    const ReviewErrorCode code = Configured("requestError");
    // Granted requests take ids 1, 2, 3 and so on; an error uses none up.
    const int flow = code == ReviewErrorCode::NoError ? nextFlow_++ : 0;
    Later(Delay("delay"), "OnReviewFlowRequested", {{"code", code}, {"reviewInfo", flow}},
          [code, flow, done = std::move(done)] { done(code, flow); });
}

void SimulatedReview::LaunchReviewFlow(int reviewInfo, std::function<void(ReviewErrorCode code)> done) {
    Record("LaunchReviewFlow", {{"reviewInfo", reviewInfo}});
    const ReviewErrorCode code = Configured("launchError");
    Later(Delay("delay"), "OnReviewFlowLaunched", {{"code", code}},
          [code, done = std::move(done)] { done(code); });
}

ReviewErrorCode SimulatedReview::Configured(const char* key) const {
    // The enum's JSON mapping falls back to its first pair, so an unknown name reads as NoError.
    return nlohmann::json(Setting<std::string>(key, "NoError")).get<ReviewErrorCode>();
}

}  // namespace platform

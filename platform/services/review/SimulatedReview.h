#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/review/Review.h"

namespace platform {

// The review service offline: a request answers "requestError" after "delay", a launch "launchError"
// ("NoError" by default). Settings: the "Review" section of services.json.
class SimulatedReview : public Review, private SimulatedService {
    int nextFlow_ = 1;

public:
    // Reads its settings from the current services.json.
    SimulatedReview();

    // The Review calls, simulated as above.
    void RequestReviewFlow(std::function<void(ReviewErrorCode code, int reviewInfo)> done) override;
    void LaunchReviewFlow(int reviewInfo, std::function<void(ReviewErrorCode code)> done) override;

private:
    // The error code configured at `key`.
    ReviewErrorCode Configured(const char* key) const;
};

}  // namespace platform

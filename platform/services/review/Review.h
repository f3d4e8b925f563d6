#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace platform {

// The answers of the in-app review service.
enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

NLOHMANN_JSON_SERIALIZE_ENUM(ReviewErrorCode, {{ReviewErrorCode::NoError, "NoError"},
                                               {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
                                               {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
                                               {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"}})

// The store's in-app review service: a requested flow, when granted, is launched with the information it
// returned; whether the rating dialog appears is the store's decision.
class Review {
public:
    virtual ~Review() = default;

    // Asks for a review flow; `done` receives the error code and the flow's id (0 on an error).
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode code, int reviewInfo)> done) = 0;
    // Launches the flow that RequestReviewFlow granted; `done` receives the error code.
    virtual void LaunchReviewFlow(int reviewInfo, std::function<void(ReviewErrorCode code)> done) = 0;
};

}  // namespace platform

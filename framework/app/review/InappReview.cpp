/*
 * Runs the platform's rating flow as a chain of callbacks: Show requests a flow, OnRequested takes
 * the answer, and OnLaunched logs the end. The reviewInfo of the first answer is what the launch
 * needs, so a launch cannot come before a successful request. Nothing is kept between calls.
 */
#include "framework/app/review/InappReview.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "platform/core/log/Log.h"
#include "platform/services/Services.h"
#include "platform/services/review/Review.h"

namespace Orrivane::Core {

namespace {

platform::Review& Review() {
    return platform::Services::Get<platform::Review>();
}

void OnLaunched(platform::ReviewErrorCode code) {
    platform::Log::Info("Review - LaunchReviewFlow - complete");
    if (code == platform::ReviewErrorCode::ErrorLaunchingFlow) {
        platform::Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
    }
}

void OnRequested(platform::ReviewErrorCode code, int reviewInfo) {
    platform::Log::Info("Review - Complete");
    if (code != platform::ReviewErrorCode::NoError) {
        // nlohmann stores an enum without a text mapping as a number, and get<std::string> throws
        // on a number, so ReviewErrorCode needs a mapping to text.
        platform::Log::Info("Review - ErrorCode : $" + nlohmann::json(code).get<std::string>());
        return;
    }
    platform::Log::Info("Review - LaunchReviewFlow");
    Review().LaunchReviewFlow(reviewInfo, OnLaunched);
}

}  // namespace

void InappReview::Show() {
    AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings", {}, {}, {}, false, false);
    platform::Log::Info("Review - Request");
    Review().RequestReviewFlow(OnRequested);
    platform::Log::Info("Review - Wait");
}

}  // namespace Orrivane::Core

/*
 * Checks the in-app review flow by its traces: the log lines starting with "Review - " and the
 * calls journaled for the simulated review service. The shipped Review settings choose the delay
 * and the error of each stage, and so which branch Show takes. Show only starts the flow; the
 * frames that ReviewLines runs afterwards carry it to its end, so Requests is read after
 * ReviewLines.
 */
#include "framework/app/review/InappReview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ServicesFixture.h"

namespace Orrivane::Core {
namespace {

class InappReviewTest : public testing_support::ServicesFixture {
protected:
    // The review lines logged while `run` ran and the frames after it.
    std::vector<std::string> ReviewLines(const std::function<void()>& run) {
        platform::testing::LogRecorder log;
        run();
        // Enough frames to outlast the 0.1 second delay of both the request and the launch. The
        // recorder is still alive here, so the late lines are caught too.
        engine().RunFrames(120);
        std::vector<std::string> lines;
        for (const auto& message : log.messages()) {
            if (message.text.starts_with("Review - ")) {
                lines.push_back(message.text);
            }
        }
        return lines;
    }
    // The requests this system made of the review service, without the service's answers.
    static std::vector<std::string> Requests() {
        std::vector<std::string> calls;
        for (const std::string& call : JournalCalls("Review")) {
            // Journal entries starting with "On" are the service's answers and are left out.
            if (!call.starts_with("On")) {
                calls.push_back(call);
            }
        }
        return calls;
    }
};

TEST_F(InappReviewTest, AGrantedFlowIsLaunched) {
    ShipSettings({{"Review", {{"delay", 0.1}, {"requestError", "NoError"}, {"launchError", "NoError"}}}});
    EXPECT_EQ(
        ReviewLines(InappReview::Show),
        (std::vector<std::string>{"Review - Request", "Review - Wait", "Review - Complete",
                                  "Review - LaunchReviewFlow", "Review - LaunchReviewFlow - complete"}));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
}

TEST_F(InappReviewTest, AFailedRequestLogsItsCodeAndLaunchesNothing) {
    ShipSettings({{"Review", {{"delay", 0.1}, {"requestError", "PlayStoreNotFound"}}}});
    // The dollar sign in the expected line is literal text of the log message.
    EXPECT_EQ(ReviewLines(InappReview::Show),
              (std::vector<std::string>{"Review - Request", "Review - Wait", "Review - Complete",
                                        "Review - ErrorCode : $PlayStoreNotFound"}));
    EXPECT_EQ(Requests(), std::vector<std::string>{"RequestReviewFlow"});
}

TEST_F(InappReviewTest, AFailedLaunchSaysSo) {
    ShipSettings(
        {{"Review", {{"delay", 0.1}, {"requestError", "NoError"}, {"launchError", "ErrorLaunchingFlow"}}}});
    const auto lines = ReviewLines(InappReview::Show);
    // Stops the test on an empty list, since back on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

TEST_F(InappReviewTest, TwoCallsMakeTwoRequests) {
    ShipSettings({{"Review", {{"delay", 0.1}}}});
    ReviewLines([] {
        InappReview::Show();
        InappReview::Show();
    });
    // Both requests stand before both launches: the second call neither waits for the first flow
    // nor is merged into it.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"RequestReviewFlow", "RequestReviewFlow",
                                                    "LaunchReviewFlow", "LaunchReviewFlow"}));
}

}  // namespace
}  // namespace Orrivane::Core

#include "platform/services/notifications/SimulatedNotifications.h"

#include <chrono>

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using platform::Notifications;
using platform::Services;

class SimulatedNotificationsTest : public testing_support::ServicesFixture {
protected:
    static Notifications& Notes() { return Services::Get<Notifications>(); }
    static std::int64_t InHours(int hours) {
        const auto now = std::chrono::system_clock::now() + std::chrono::hours(hours);
        return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    }
};

// Channels and scheduled notifications survive to the next start.
TEST_F(SimulatedNotificationsTest, LaterStartSeesWhatWasScheduled) {
    Notes().RegisterNotificationChannel({"game_channel0", "Default Channel", "Generic notifications", 3});
    const int first = Notes().SendNotification("Park", "Visitors are waiting", InHours(4), "game_channel0");
    const int second = Notes().SendNotification("Park", "Money piled up", InHours(8), "game_channel0");
    EXPECT_NE(first, second);

    Services::Reset();
    ASSERT_EQ(Notes().Channels().size(), 1u);
    EXPECT_EQ(Notes().Channels()[0].name, "Default Channel");
    ASSERT_EQ(Notes().Scheduled().size(), 2u);
    EXPECT_EQ(Notes().Scheduled()[1].text, "Money piled up");
    EXPECT_GT(Notes().SendNotification("Park", "Third", InHours(1), "game_channel0"), second)
        << "ids keep counting across starts";
}

// Cancelling the shown ones keeps those to come; cancelling all leaves nothing, also for the next start.
TEST_F(SimulatedNotificationsTest, CancelsByWhetherTheyWereShown) {
    Notes().SendNotification("Park", "Shown", InHours(-1), "game_channel0");
    Notes().SendNotification("Park", "To come", InHours(1), "game_channel0");

    Notes().CancelAllDisplayedNotifications();
    ASSERT_EQ(Notes().Scheduled().size(), 1u);
    EXPECT_EQ(Notes().Scheduled()[0].text, "To come");

    Notes().CancelAllNotifications();
    Services::Reset();
    EXPECT_TRUE(Notes().Scheduled().empty());
}

}  // namespace

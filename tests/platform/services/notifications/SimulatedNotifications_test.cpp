#include "platform/services/notifications/SimulatedNotifications.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "tests/support/ServicesFixture.h"

namespace {

using platform::Files;
using platform::Notifications;
using platform::Services;
using platform::SimulatedNotifications;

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

// Calls inside a batch leave the file as it was until the outermost batch ends, and then one save keeps
// them all: a start stopped midway finds what the last save kept, not a part of the run.
TEST_F(SimulatedNotificationsTest, ABatchIsKeptAtItsOutermostEnd) {
    Notes().SendNotification("Park", "Kept before", InHours(1), "game_channel0");
    const auto before = Files::ReadAllText(SimulatedNotifications::filePath());
    ASSERT_TRUE(before);
    {
        const Notifications::Batch outer(Notes());
        Notes().CancelAllNotifications();
        {
            const Notifications::Batch inner(Notes());
            Notes().RegisterNotificationChannel({"game_channel0", "Default Channel", "Generic", 3});
            Notes().SendNotification("Park", "New", InHours(2), "game_channel0");
        }
        EXPECT_EQ(Files::ReadAllText(SimulatedNotifications::filePath()), before)
            << "an inner batch's end keeps nothing";
        const SimulatedNotifications stoppedHere;
        ASSERT_EQ(stoppedHere.Scheduled().size(), 1u);
        EXPECT_EQ(stoppedHere.Scheduled()[0].text, "Kept before");
        EXPECT_TRUE(stoppedHere.Channels().empty());
    }
    Services::Reset();
    ASSERT_EQ(Notes().Scheduled().size(), 1u);
    EXPECT_EQ(Notes().Scheduled()[0].text, "New");
    EXPECT_EQ(Notes().Channels().size(), 1u);
}

// A batch that changes nothing writes nothing.
TEST_F(SimulatedNotificationsTest, ABatchWithoutChangesWritesNothing) {
    {
        const Notifications::Batch batch(Notes());
        EXPECT_TRUE(Notes().Scheduled().empty());
    }
    EXPECT_FALSE(Files::Exists(SimulatedNotifications::filePath()));
}

}  // namespace

/*
 * Runs the start-up notification step, Initilize followed by RegistMobileNotification, against
 * simulated services and a clock pinned to noon. The tests fill the static
 * notificationMessageList, run one or more starts and then look at what the notification service
 * holds scheduled. They cover the permission request, the replacement of the previous start's
 * notifications, the early first firing of a development build and the moment of saving. The list
 * is static, so TearDown empties it for the next test.
 */
#include "framework/app/notifications/MobileNotificationRegister.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/ShellTypes.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/services/notifications/Notifications.h"
#include "platform/services/notifications/SimulatedNotifications.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/ServicesFixture.h"

namespace Orrivane::Core {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using Message = MobileNotificationRegister::NotificationMessage;
using platform::Files;
using platform::SimulatedNotifications;

// 2024-05-01 12:00 UTC in Unix seconds, the pinned clock's now.
constexpr std::int64_t kNow = 1714564800;

// The simulated notifications, noting at each scheduling whether the file still holds what it held when
// they were made.
class WatchedNotifications : public SimulatedNotifications {
    // Read while the object is being built; the base part already exists by then, so filePath can
    // be used. It is empty when there is no file, and a file still missing later then counts as
    // unchanged.
    std::optional<std::string> kept_ = Files::ReadAllText(filePath());

public:
    std::vector<bool> fileUnchanged;

    int SendNotification(const std::string& title, const std::string& text, std::int64_t fireTime,
                         const std::string& channelId) override {
        // Compared before the base class schedules, so each entry tells whether anything earlier
        // in the registration had already written the file.
        fileUnchanged.push_back(Files::ReadAllText(filePath()) == kept_);
        return SimulatedNotifications::SendNotification(title, text, fireTime, channelId);
    }
};

class MobileNotificationRegisterTest : public testing_support::PinnedClock<testing_support::ServicesFixture> {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        ShellTypes::Register();
        // A release build is the default here; the test of the early firing switches to a
        // development build itself.
        Build(false);
        ShipSettings({{"Permissions", {{"requestDelay", 0.1}, {"granted", nlohmann::json::array()}}}});
    }
    void TearDown() override {
        MobileNotificationRegister::notificationMessageList.clear();
        PinnedClock::TearDown();
    }
    void Build(bool dev) {
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   std::string(R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": )") +
                       (dev ? "true" : "false") + "}}");
    }
    // A start's notification step.
    static void Start() {
        // The order of a real start: the permission step first, then the scheduling.
        MobileNotificationRegister::Initilize();
        MobileNotificationRegister::RegistMobileNotification();
    }
    static std::vector<std::string> ScheduledTitles() {
        std::vector<std::string> titles;
        for (const auto& notification : platform::Services::Get<platform::Notifications>().Scheduled()) {
            titles.push_back(notification.title);
        }
        return titles;
    }
};

TEST_F(MobileNotificationRegisterTest, OnlyTheFirstStartAsksForThePermission) {
    platform::testing::LogRecorder log;
    Start();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("request_noti"), 1);
    Start();
    // Two starts leave three calls: the first checks and asks, the second only checks.
    EXPECT_EQ(JournalCalls("Permissions"),
              (std::vector<std::string>{"HasUserAuthorizedPermission", "RequestUserPermission",
                                        "HasUserAuthorizedPermission"}));
    std::vector<std::string> answers;
    for (const auto& message : log.messages()) {
        if (message.text == "[Orrivane.MobileNotiRegister.Initilize] Request" ||
            message.text == "[Orrivane.MobileNotiRegister.Initilize] Already Requested") {
            // The prefix up to and including the space after the bracket is 40 characters long,
            // which leaves just "Request" or "Already Requested".
            answers.push_back(message.text.substr(40));
        }
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Request", "Already Requested"}));
}

TEST_F(MobileNotificationRegisterTest, EachStartLeavesOnlyItsOwnNotifications) {
    const DateTime tomorrow(2024, 5, 2, 9, 0, 0, 0, DateTimeKind::Local);
    MobileNotificationRegister::notificationMessageList = {{"Park", "Visitors wait", tomorrow},
                                                           {"Coins", "Collect them", tomorrow.AddHours(3)}};
    Start();
    // The second start schedules the same list again. Two titles instead of four show that it
    // first removed what the first had left.
    Start();
    EXPECT_EQ(ScheduledTitles(), (std::vector<std::string>{"Park", "Coins"}));
    const auto scheduled = platform::Services::Get<platform::Notifications>().Scheduled();
    // From the pinned noon to 9:00 the next day is 21 hours, 75600 seconds. The sum holds because
    // local time equals UTC in this test.
    EXPECT_EQ(scheduled[0].fireTime, kNow + 21 * 3600);
    EXPECT_EQ(scheduled[1].channelId, "game_channel0");
    const auto channels = platform::Services::Get<platform::Notifications>().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Default Channel");

    // An empty list still has to cancel: a start with nothing to schedule removes the old
    // notifications too.
    MobileNotificationRegister::notificationMessageList.clear();
    Start();
    EXPECT_TRUE(ScheduledTitles().empty());
}

TEST_F(MobileNotificationRegisterTest, ADevelopmentBuildsFirstSchedulingFiresInAMinute) {
    Build(true);
    const DateTime tomorrow(2024, 5, 2, 9, 0, 0, 0, DateTimeKind::Local);
    MobileNotificationRegister::notificationMessageList = {{"Park", "Visitors wait", tomorrow}};
    Start();
    // The message asks for 9:00 tomorrow, but the first scheduling of a development build fires 60
    // seconds from now. The next start goes back to the message's own time.
    EXPECT_EQ(platform::Services::Get<platform::Notifications>().Scheduled()[0].fireTime, kNow + 60);
    Start();
    EXPECT_EQ(platform::Services::Get<platform::Notifications>().Scheduled()[0].fireTime, kNow + 21 * 3600);
}

// A start's registration is kept in one save at its end: while it runs, the file still holds the last
// start's notifications, so a start stopped halfway leaves those rather than a part of the new ones.
TEST_F(MobileNotificationRegisterTest, ARegistrationIsKeptInOneSaveAtItsEnd) {
    const DateTime tomorrow(2024, 5, 2, 9, 0, 0, 0, DateTimeKind::Local);
    MobileNotificationRegister::notificationMessageList = {{"Park", "Visitors wait", tomorrow}};
    // Puts "Park" into the file, the content that the watcher below remembers when it is made.
    Start();
    auto watched = std::make_unique<WatchedNotifications>();
    // Taken before the move: the services own the watcher from then on, and this reference is
    // valid only until Reset. That is why fileUnchanged is checked first.
    const WatchedNotifications& seen = *watched;
    platform::Services::Install<platform::Notifications>(std::move(watched));

    MobileNotificationRegister::notificationMessageList = {{"Rides", "A ride broke", tomorrow},
                                                           {"Cleaners", "Trash piles up", tomorrow},
                                                           {"Gifts", "Collect them", tomorrow}};
    Start();
    // One entry for each of the three messages; a save after any single scheduling would turn the
    // later entries false.
    EXPECT_EQ(seen.fileUnchanged, (std::vector<bool>{true, true, true}));
    // Drops the watcher, so the titles below come from a new service that reads the saved file and
    // not from memory.
    platform::Services::Reset();
    EXPECT_EQ(ScheduledTitles(), (std::vector<std::string>{"Rides", "Cleaners", "Gifts"}));
}

}  // namespace
}  // namespace Orrivane::Core

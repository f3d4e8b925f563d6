#include "game/interface/notifications/LocalPushMsg.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/app/notifications/MobileNotificationRegister.h"
#include "platform/runtime/time/Clock.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/PinnedClock.h"

namespace {

using Orrivane::Core::MobileNotificationRegister;
using platform::DateTime;

class LocalPushMsgTest : public testing_support::PinnedClock<platform::testing::CoreTest> {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        MobileNotificationRegister::notificationMessageList.clear();
    }
    void TearDown() override {
        MobileNotificationRegister::notificationMessageList.clear();
        PinnedClock::TearDown();
    }
};

// One launch appends fifteen notifications of fifteen different messages, each title with its own body.
TEST_F(LocalPushMsgTest, FifteenDifferentMessagesJoinTheList) {
    LocalPushMsg::RegistMobileNotifications();
    const auto& list = MobileNotificationRegister::notificationMessageList;
    ASSERT_EQ(list.size(), 15u);
    std::set<std::pair<std::string, std::string>> shipped;
    for (const auto& [title, body] : LocalPushMsg::Messages) {
        shipped.emplace(title, body);
    }
    std::set<std::pair<std::string, std::string>> drawn;
    for (const auto& message : list) {
        EXPECT_TRUE(shipped.contains({message.title, message.msg})) << message.title;
        drawn.emplace(message.title, message.msg);
    }
    EXPECT_EQ(drawn.size(), 15u);
    EXPECT_EQ(list[0].tm, DateTime(2024, 5, 1, 15, 0, 0, 0));
    EXPECT_EQ(list[2].tm, DateTime(2024, 5, 2, 12, 0, 0, 0));
}

// Delivery times: the first two count from the launch, then noons from tomorrow, then evenings of every
// second day; a launch at 23:00 puts the second at 11:00 and the third at 12:00 of the next day.
TEST_F(LocalPushMsgTest, TimesFollowTheLaunchAndTheCalendar) {
    const DateTime late(2024, 5, 1, 23, 0, 0, 0);
    struct Case {
        int position;
        DateTime expected;
    };
    for (const Case& c :
         {Case{0, DateTime(2024, 5, 2, 2, 0, 0, 0)}, Case{1, DateTime(2024, 5, 2, 11, 0, 0, 0)},
          Case{2, DateTime(2024, 5, 2, 12, 0, 0, 0)}, Case{3, DateTime(2024, 5, 3, 12, 0, 0, 0)},
          Case{8, DateTime(2024, 5, 8, 12, 0, 0, 0)}, Case{9, DateTime(2024, 5, 4, 18, 0, 0, 0)},
          Case{14, DateTime(2024, 5, 14, 18, 0, 0, 0)}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(LocalPushMsg::DeliveryTime(c.position, late), c.expected);
    }
    const DateTime early(2024, 5, 1, 0, 30, 0, 0);
    EXPECT_EQ(LocalPushMsg::DeliveryTime(1, early), DateTime(2024, 5, 1, 12, 30, 0, 0));
    EXPECT_EQ(LocalPushMsg::DeliveryTime(2, early), DateTime(2024, 5, 2, 12, 0, 0, 0));
}

// The family, the masked hero, the worker and the office worker are single joined emoji.
TEST_F(LocalPushMsgTest, CombinedEmojiCarryTheirJoiners) {
    const std::string joiner = "\u200D";
    EXPECT_EQ(LocalPushMsg::Messages[2].second.substr(0, 25),
              "👨" + joiner + "👩" + joiner + "👧" + joiner + "👦");
    EXPECT_NE(LocalPushMsg::Messages[3].first.find("🦹" + joiner + "♂️"), std::string::npos);
    EXPECT_NE(LocalPushMsg::Messages[13].first.find("🙍" + joiner + "♂️"), std::string::npos);
    EXPECT_NE(LocalPushMsg::Messages[12].first.find("🧑" + joiner + "💼"), std::string::npos);
    EXPECT_EQ(LocalPushMsg::Messages[7].first, "🤢Excuse me, boss…🤮💩");
}

}  // namespace

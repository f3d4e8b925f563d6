#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"

#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/time/Clock.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/PinnedClock.h"

namespace {

using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using platform::testing::LogRecorder;

// Each test has a data folder of its own, so the record is set up afresh from that folder's file; moving
// to another folder stands for the next start of the application.
class DeviceInstallationInfoTest : public testing_support::PinnedClock<platform::testing::CoreTest> {
protected:
    static nlohmann::json Stored() {
        return nlohmann::json::parse(
            platform::Files::ReadAllText(DeviceInstallationInfo::FilePath()).value());
    }
    static void Store(const nlohmann::json& record) {
        ASSERT_TRUE(platform::Files::WriteAllText(DeviceInstallationInfo::FilePath(), record.dump(4)));
    }
    // The next start of the application: the same file, read from a new folder.
    void Restart(const std::string& name) {
        const auto text = platform::Files::ReadAllText(DeviceInstallationInfo::FilePath()).value();
        platform::Paths::SetPersistentDataPath(folder() / name);
        ASSERT_TRUE(platform::Files::WriteAllText(DeviceInstallationInfo::FilePath(), text));
    }
};

TEST_F(DeviceInstallationInfoTest, AFirstStartIsTheInstallation) {
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["installationDate"], "2024-05-01T12:00:00.0000000Z");
    EXPECT_EQ(stored["accessedDates"], nlohmann::json::array({"2024-05-01"}));
    EXPECT_EQ(stored["userAcquisitionChannel"], "");
    EXPECT_EQ(stored["userCampaign"], "");
}

// A new installation's date goes out with the first day of use in one write (one file flush), and a look
// that changes nothing else still leaves the date on disk when it returns.
TEST_F(DeviceInstallationInfoTest, ANewRecordIsWrittenOnceWithTheChangeOfTheCallThatMadeIt) {
    int flushes = 0;
    platform::Files::SetDurableStepHook([&flushes](std::string_view step) { flushes += step == "flush"; });
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(Stored()["accessedDates"], nlohmann::json::array({"2024-05-01"}));

    platform::Paths::SetPersistentDataPath(folder() / "other");
    flushes = 0;
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "");
    platform::Files::SetDurableStepHook({});
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(Stored()["installationDate"], "2024-05-01T12:00:00.0000000Z");
    EXPECT_EQ(Stored()["accessedDates"], nlohmann::json::array());
}

// Starts on three UTC days: two days after the first, three days of use.
TEST_F(DeviceInstallationInfoTest, StartsOnThreeDaysCountTwoActiveDays) {
    DeviceInstallationInfo::RecordAccessDate();
    Clock::Advance(TimeSpan(1, 0, 0, 0));
    Restart("second");
    DeviceInstallationInfo::RecordAccessDate();
    Clock::Advance(TimeSpan(1, 13, 0, 0));
    Restart("third");
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 2);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    EXPECT_EQ(Stored()["accessedDates"], nlohmann::json::array({"2024-05-01", "2024-05-02", "2024-05-04"}));
    EXPECT_EQ(DeviceInstallationInfo::InstallationDate(), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(DeviceInstallationInfo::InstallationDate().Kind(), DateTimeKind::Local);
}

TEST_F(DeviceInstallationInfoTest, AChannelHoldingACampaignIsSplitAtTheCampaignWord) {
    const struct {
        const char* stored;
        const char* channel;
        const char* campaign;
    } cases[] = {
        {"Alpha Net spring_01", "Alpha Net", "spring_01"},
        {"Alpha Net", "Alpha Net", ""},
        {"Organic", "Organic", ""},
        {"spring_01", "spring_01", ""},
    };
    int start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::Paths::SetPersistentDataPath(folder() / std::to_string(++start));
        Store({{"userAcquisitionChannel", c.stored},
               {"userCampaign", ""},
               {"installationDate", "2024-04-01T08:00:00.0000000Z"},
               {"accessedDates", {"2024-04-01"}}});
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), c.channel);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), c.campaign);
    }
}

// The first attribution stays: a channel replaces only a missing or "Unknown" one, a campaign only a
// missing one.
TEST_F(DeviceInstallationInfoTest, TheFirstKnownChannelAndCampaignStay) {
    DeviceInstallationInfo::SetUserAcquisitionChannel("Unattributed", "");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Alpha Net", "spring_01");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Beta", "autumn_02");
    EXPECT_EQ(Stored()["userAcquisitionChannel"], "Unattributed");
    EXPECT_EQ(Stored()["userCampaign"], "spring_01");

    platform::Paths::SetPersistentDataPath(folder() / "unknown");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Unknown", "");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Alpha Net", "");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Alpha Net");
}

// An unreadable installation date is logged and counts from now; the days of use and the attribution
// are kept, in memory and in the file.
TEST_F(DeviceInstallationInfoTest, AnUnreadableInstallationDateCostsNothingElse) {
    Store({{"userAcquisitionChannel", "Alpha Net"},
           {"userCampaign", "spring_01"},
           {"installationDate", "yesterday"},
           {"accessedDates", {"2024-04-01", "2024-04-03"}}});
    LogRecorder log;
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["installationDate"], "2024-05-01T12:00:00.0000000Z");
    EXPECT_EQ(stored["accessedDates"], nlohmann::json::array({"2024-04-01", "2024-04-03"}));
    EXPECT_EQ(stored["userCampaign"], "spring_01");
}

// The split answers what the pattern the record once used answers, for every short text of the letters
// that matter to it, and stays linear on the texts that ran the pattern's matcher out of stack or time.
TEST_F(DeviceInstallationInfoTest, TheChannelSplitMatchesThePatternAndStaysLinear) {
    const std::regex pattern(R"(^(.+?)\s+(?=\S*?_[^ ]+\s*)(.+)$)");
    const std::string letters = "a_ \t\n";
    for (int length = 0; length <= 6; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i) {
            combinations *= static_cast<int>(letters.size());
        }
        for (int number = 0; number < combinations; ++number) {
            std::string text;
            for (int rest = number, i = 0; i < length; ++i, rest /= static_cast<int>(letters.size())) {
                text += letters[static_cast<std::size_t>(rest) % letters.size()];
            }
            std::smatch match;
            const bool matched = std::regex_match(text, match, pattern);
            const auto split = DeviceInstallationInfo::SplitNetworkAndCampaign(text);
            ASSERT_EQ(split.has_value(), matched) << testing::PrintToString(text);
            if (matched) {
                EXPECT_EQ(split->first, match[1].str()) << testing::PrintToString(text);
                EXPECT_EQ(split->second, match[2].str()) << testing::PrintToString(text);
            }
        }
    }
    EXPECT_EQ(DeviceInstallationInfo::SplitNetworkAndCampaign("Net " + std::string(48000, 'x') + "_1")->first,
              "Net");
    EXPECT_EQ(DeviceInstallationInfo::SplitNetworkAndCampaign(std::string(200000, ' ')), std::nullopt);
    EXPECT_EQ(DeviceInstallationInfo::SplitNetworkAndCampaign(std::string(200000, 'x')), std::nullopt);
}

// Days of use that are no dates are dropped with a log and a copy of the file as read; duplicates count
// once.
TEST_F(DeviceInstallationInfoTest, DaysOfUseThatAreNoDatesAreDropped) {
    Store({{"userAcquisitionChannel", "Alpha Net"},
           {"userCampaign", "spring_01"},
           {"installationDate", "2024-04-01T08:00:00.0000000Z"},
           {"accessedDates", {"2024-04-01", 5, "not a day", "2024-04-01", "2024-04-02"}}});
    const std::string asStored = platform::Files::ReadAllText(DeviceInstallationInfo::FilePath()).value();
    LogRecorder log;
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(platform::Files::ReadAllText(DeviceInstallationInfo::FilePath().string() + ".corrupt"),
              asStored);
}

}  // namespace

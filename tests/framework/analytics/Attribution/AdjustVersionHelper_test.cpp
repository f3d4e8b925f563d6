/*
 * Starts the attribution service through AdjustVersionHelper and follows its answer into the
 * device and installation records. InitAdjust takes the token and secret from the shipped settings
 * and the environment from the build setting, so each test ships both before calling it. What the
 * service was started with is read from the journal. Other tests skip the service and pass an
 * attribution straight to the change handler, to check how the channel is chosen and how a failing
 * listener is contained.
 */
#include "framework/analytics/Attribution/AdjustVersionHelper.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using Orrivane::Analytics::DeviceInfo::DeviceInfoManager;
using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
using Orrivane::Core::AdjustVersionHelper;
using platform::testing::LogRecorder;

constexpr const char* kToken = "tok-7c1e93";
// Has the form ParseAppSecret accepts. The first test searches the journal and the log for the
// second number, so a change here has to be made there too.
constexpr const char* kSecret = "(7, 123456789, 223456789, 323456789, 423456789)";

// The simulated attribution service answers at once; the build's token and secret are settings.
class AdjustVersionHelperTest : public testing_support::TelemetryFixture {
protected:
    // Writes the build setting and the service settings in one go. It has to run before
    // InitAdjust, which works from these values.
    void Ship(bool dev, const std::string& token, const std::string& secret,
              const nlohmann::json& attribution) {
        ShipBuildSetting(dev);
        ShipSettings({{"endpoints", {{"countryLookup", ""}}},
                      {"secrets", {{"attributionAppToken", token}, {"attributionAppSecret", secret}}},
                      {"Attribution",
                       {{"attributionDelay", 0},
                        {"idDelay", 0},
                        {"advertisingId", "gaid-0001"},
                        {"attribution", attribution}}}});
    }
    // Returns the details of the first attribution entry, so a test that starts the service
    // repeatedly must clear the journal before each start. Without an entry the result is a null
    // JSON value, and a comparison with an expected field then fails instead of crashing.
    static nlohmann::json StartDetails() {
        const auto entries = platform::Journal::EntriesFor("Attribution");
        return entries.empty() ? nlohmann::json() : entries.front()["details"];
    }
};

// The simulated service's answer lands in the device and installation records.
TEST_F(AdjustVersionHelperTest, TheAttributionReachesTheRecords) {
    Ship(false, kToken, kSecret,
         {{"adid", "adid-0001"}, {"network", "Alpha Net"}, {"campaign", "spring_01"}});
    LogRecorder log;
    AdjustVersionHelper::InitAdjust();
    // The attribution and the advertising id are separate answers with delays of their own, so the
    // wait ends only when both have arrived.
    RunUntil([] {
        return DeviceInfoManager::AdjustId() == "adid-0001" && !DeviceInfoManager::GoogleAdId().empty();
    });
    EXPECT_EQ(DeviceInfoManager::GoogleAdId(), "gaid-0001");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Alpha Net");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), "spring_01");
    EXPECT_TRUE(AdjustVersionHelper::IsChangedAttribution);
    // Reads the file itself, because the getter above could be answered from memory without
    // anything having been saved.
    EXPECT_EQ(nlohmann::json::parse(
                  platform::Files::ReadAllText(DeviceInfoManager::FilePath()).value())["adjustId"],
              "adid-0001");
    EXPECT_TRUE(Logged(log, "[Orrivane.App.AdjustVersionHelper.OnAdjustAttChanged] END"));
    // Neither the token nor the secret shows anywhere.
    const std::string journal = platform::Files::ReadAllText(platform::Journal::filePath()).value_or("");
    // Looks for one number of the secret rather than the whole text, so that a leak is found even
    // if the numbers were written out in another format.
    for (const char* secret : {kToken, "123456789"}) {
        EXPECT_EQ(journal.find(secret), std::string::npos);
        for (const auto& message : log.messages()) {
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
        }
    }
}

TEST_F(AdjustVersionHelperTest, ADevelopmentBuildUsesTheSandboxWithInfoLogging) {
    const struct {
        bool dev;
        const char* environment;
        const char* logLevel;
    } cases[] = {{true, "Sandbox", "Info"}, {false, "Production", "Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        Ship(c.dev, kToken, kSecret, nullptr);
        // Removes the previous case's start, which StartDetails would otherwise return again.
        platform::Journal::Clear();
        AdjustVersionHelper::InitAdjust();
        EXPECT_EQ(StartDetails()["environment"], c.environment);
        EXPECT_EQ(StartDetails()["logLevel"], c.logLevel);
        EXPECT_EQ(StartDetails()["sendInBackground"], true);
        EXPECT_EQ(StartDetails()["hasAppToken"], true);
    }
}

// An empty token ends InitAdjust before the service is touched: the journal gets no attribution
// entry and the log names the reason.
TEST_F(AdjustVersionHelperTest, AnEmptyAppTokenStartsNothing) {
    Ship(true, "", kSecret, nullptr);
    LogRecorder log;
    AdjustVersionHelper::InitAdjust();
    EXPECT_TRUE(platform::Journal::EntriesFor("Attribution").empty());
    EXPECT_TRUE(Logged(log, "[Orrivane.App.AdjustVersionHelper.InitAdjust] STOP | Key is null or empty"));
}

// Brackets and spaces are optional, but there must be exactly five parts and each must be a whole
// number. Four, six, or an "x" among them give no secret at all, not a partial one.
TEST_F(AdjustVersionHelperTest, OnlyFiveWholeNumbersMakeAnAppSecret) {
    const struct {
        const char* text;
        bool set;
    } cases[] = {
        {"(1, 2, 3, 4, 5)", true}, {"1,2,3,4,5", true},         {"1, 2, 3, 4", false},
        {"1, 2, x, 4, 5", false},  {"1, 2, 3, 4, 5, 6", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdjustVersionHelper::ParseAppSecret(c.text).has_value(), c.set);
        Ship(false, kToken, c.text, nullptr);
        platform::Journal::Clear();
        AdjustVersionHelper::InitAdjust();
        // A malformed secret does not stop the start. The entry must exist and say false, since a
        // missing entry would give null, which is not equal to false.
        EXPECT_EQ(StartDetails()["hasAppSecret"], c.set);
    }
    EXPECT_EQ(AdjustVersionHelper::ParseAppSecret("(1, 2, 3, 4, 5)"),
              (std::array<std::int64_t, 5>{1, 2, 3, 4, 5}));
}

// The channel is the network's name only when network and campaign are both present and not empty.
// The campaign is stored independently of that: "spring_01" without a network is kept while the
// channel becomes "Unattributed".
TEST_F(AdjustVersionHelperTest, AnAttributionWithoutCampaignOrNetworkIsUnattributed) {
    const struct {
        std::optional<std::string> network;
        std::optional<std::string> campaign;
        const char* channel;
        const char* storedCampaign;
    } cases[] = {
        {std::nullopt, std::nullopt, "Unattributed", ""},
        {"Alpha Net", "", "Unattributed", ""},
        {std::nullopt, "spring_01", "Unattributed", "spring_01"},
        {"Alpha Net", "spring_01", "Alpha Net", "spring_01"},
    };
    int start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + std::string("/") + c.storedCampaign);
        // Each case gets a data folder of its own, "1" to "4", so that nothing stored by one case
        // can satisfy the next.
        platform::Paths::SetPersistentDataPath(folder() / std::to_string(++start));
        AdjustVersionHelper::OnAdjustAttributionChanged(
            {.adid = "adid-1", .network = c.network, .campaign = c.campaign});
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), c.channel);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), c.storedCampaign);
    }
}

// An exception from a listener must be logged and must not reach the caller. It does cut the
// handler short, so the END line is missing, but the new id is already stored because that happens
// before the listeners run.
TEST_F(AdjustVersionHelperTest, AFailingListenerIsLoggedAndStaysInside) {
    const int id =
        AdjustVersionHelper::RegisterOnChangedAttribution([] { throw std::runtime_error("listener broke"); });
    LogRecorder log;
    EXPECT_NO_THROW(AdjustVersionHelper::OnAdjustAttributionChanged({.adid = "adid-2"}));
    // The registration is static, so without this call the throwing listener would also run in
    // later tests of the same process.
    AdjustVersionHelper::UnregisterOnChangedAttribution(id);
    EXPECT_EQ(log.count(platform::LogType::Exception), 1);
    EXPECT_FALSE(Logged(log, "[Orrivane.App.AdjustVersionHelper.OnAdjustAttChanged] END"));
    EXPECT_EQ(DeviceInfoManager::AdjustId(), "adid-2");
}

}  // namespace

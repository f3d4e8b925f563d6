/*
 * Checks how services are looked up, replaced and restarted, and where their settings come from.
 * Services::Get hands out the current service, Install puts a test's own in its place, and Reset
 * acts as a fresh start, after which the override file is read over the shipped settings. Answers
 * from the ad service arrive on later frames, so the tests run the loop until they come.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using nlohmann::json;
using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;
using platform::AdMediation;
using platform::Haptics;
using platform::Services;

// A scripted stand-in for the haptics plug-in.
class CountingHaptics : public Haptics {
public:
    explicit CountingHaptics(int& taps) : taps_(taps) {}
    void LightTap() override { ++taps_; }

private:
    // The count lives in the test, because the double itself is handed over to Services and the
    // test still reads the count after Reset.
    int& taps_;
};

class ServicesTest : public testing_support::ServicesFixture {};

// A fresh start reads the override in the persistent-data folder over the shipped settings.
TEST_F(ServicesTest, FreshStartReadsTheSettingsOverride) {
    ShipSettings({{"AdMediation", {{"interstitial", {{"fillRate", 1.0}, {"loadDelay", 0.5}}}}}});
    std::vector<AdEventType> seen;
    const auto load = [&] {
        seen.clear();
        // The handler is set on every call because Reset replaces the service, and the new one
        // knows nothing of the earlier handler.
        Services::Get<AdMediation>().SetEventHandler(
            [&](const AdEvent& event) { seen.push_back(event.type); });
        Services::Get<AdMediation>().LoadAd(AdFormat::Interstitial, "unit");
        RunUntil([&] { return !seen.empty(); });
    };

    load();
    EXPECT_EQ(seen, std::vector{AdEventType::Loaded});
    ASSERT_TRUE(
        platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(),
                                      json{{"AdMediation", {{"interstitial", {{"fillRate", 0.0}}}}}}.dump()));
    // The override is written before the reset because it is the new start that picks it up.
    Services::Reset();
    load();
    EXPECT_EQ(seen, std::vector{AdEventType::LoadFailed});
    // The fallback passed here is 0.0, so 0.5 can only come from the shipped settings.
    EXPECT_DOUBLE_EQ(platform::ServiceSettings::Get<double>("AdMediation/interstitial/loadDelay", 0.0), 0.5)
        << "what the override does not name stays as shipped";
}

// A test's double takes the place of the simulated service until the next start.
TEST_F(ServicesTest, InstalledDoubleServesUntilReset) {
    int taps = 0;
    Services::Install<Haptics>(std::make_unique<CountingHaptics>(taps));
    Services::Get<Haptics>().LightTap();
    EXPECT_EQ(taps, 1);
    // The simulated service writes the journal, so an empty one shows that the call reached only
    // the double.
    EXPECT_TRUE(platform::Journal::EntriesFor("Haptics").empty());

    Services::Reset();
    Services::Get<Haptics>().LightTap();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(JournalCalls("Haptics"), std::vector<std::string>{"LightTap"});
}

// A damaged override is ignored (and logged); the shipped settings still hold.
TEST_F(ServicesTest, DamagedOverrideFallsBackToTheShippedSettings) {
    ShipSettings({{"Store", {{"purchaseDelay", 2.0}}}});
    ASSERT_TRUE(platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(), "{not json"));
    // The recorder has to exist before the settings are read again, or the logged error would be
    // missed.
    platform::testing::LogRecorder log;
    Services::Reset();

    EXPECT_DOUBLE_EQ(platform::ServiceSettings::Get<double>("Store/purchaseDelay", 0.0), 2.0);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace

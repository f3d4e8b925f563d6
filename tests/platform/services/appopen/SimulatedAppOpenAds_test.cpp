/*
 * Checks the simulated app-open ads: loading, showing and the separate load of native ads. Each
 * load answers once through its callback with an optional error, where no error means success. A
 * show reports a series of events, which the fixture collects in order. Answers come on later
 * frames, so each test runs the loop until its condition holds.
 */
#include "platform/services/appopen/SimulatedAppOpenAds.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using platform::AppOpenAds;
using platform::AppOpenEvent;
using platform::AppOpenEventType;
using platform::Services;

class SimulatedAppOpenAdsTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the settings are shipped through it.
        ServicesFixture::SetUp();
        ShipSettings({{"AppOpenAds", {{"loadDelay", 0.5}, {"showDuration", 1.0}, {"valueMicros", 2500000}}}});
    }
    static AppOpenAds& AppOpen() { return Services::Get<AppOpenAds>(); }
    void Show() {
        // The callback holds this fixture and may run many frames after Show returns, so the
        // events are kept in a member and not in a local.
        AppOpen().Show("aoa-unit", [this](const AppOpenEvent& event) { events.push_back(event); });
    }
    std::vector<AppOpenEventType> Types() const {
        std::vector<AppOpenEventType> types;
        for (const auto& event : events) {
            types.push_back(event.type);
        }
        return types;
    }

    std::vector<AppOpenEvent> events;
};

// A loaded ad opens, records its impression, pays and closes; it is spent, so a second show fails.
TEST_F(SimulatedAppOpenAdsTest, LoadedAdShowsPaysAndIsSpent) {
    bool loaded = false;
    // An empty error means the ad is ready; a failed load would leave the flag false and the wait
    // below unmet.
    AppOpen().LoadAd("aoa-unit", [&](const std::optional<std::string>& error) { loaded = !error; });
    RunUntil([&] { return loaded; });
    Show();
    RunUntil([&] { return events.size() == 4; });

    EXPECT_EQ(Types(), (std::vector{AppOpenEventType::Opened, AppOpenEventType::Impression,
                                    AppOpenEventType::Paid, AppOpenEventType::Closed}));
    EXPECT_TRUE(events[2].hasValue);
    // The value is in millionths of the currency unit, so 2500000 stands for 2.50.
    EXPECT_EQ(events[2].valueMicros, 2500000);
    EXPECT_EQ(events[2].currencyCode, "USD");

    // The old events are cleared so that the wait below ends on the second show's answer and not
    // at once.
    events.clear();
    Show();
    RunUntil([&] { return !events.empty(); });
    // Nothing was loaded since the first show, which used up the only ad.
    EXPECT_EQ(Types(), std::vector{AppOpenEventType::FailedToPresent});
}

// A load without fill answers its error message.
TEST_F(SimulatedAppOpenAdsTest, NoFillAnswersTheLoadError) {
    ShipSettings({{"AppOpenAds", {{"fillRate", 0.0}, {"loadError", "No fill."}}}});
    std::optional<std::string> error;
    AppOpen().LoadAd("aoa-unit", [&](const std::optional<std::string>& answer) { error = answer; });
    RunUntil([&] { return error.has_value(); });
    EXPECT_EQ(*error, "No fill.");
}

// An in-game native ad fills at its own rate and answers its own error; a filled one answers none.
TEST_F(SimulatedAppOpenAdsTest, NativeAdLoadAnswersByItsOwnFillRate) {
    struct Case {
        double nativeFillRate;
        std::optional<std::string> expected;
    };
    for (const Case& c : {Case{0.0, "Native no fill."}, Case{1.0, std::nullopt}}) {
        // The two rates are set to opposites, 1.0 against 0.0 and the reverse, so a native load
        // that used the general rate would give the wrong answer in both cases.
        ShipSettings({{"AppOpenAds",
                       {{"fillRate", 1.0 - c.nativeFillRate},
                        {"nativeFillRate", c.nativeFillRate},
                        {"nativeLoadError", "Native no fill."}}}});
        // A separate flag is needed because a filled load answers with no error, which looks the
        // same as no answer yet.
        bool answered = false;
        std::optional<std::string> error;
        AppOpen().LoadNativeAd("native-unit", [&](const std::optional<std::string>& answer) {
            answered = true;
            error = answer;
        });
        RunUntil([&] { return answered; });
        EXPECT_EQ(error, c.expected) << "native fill rate " << c.nativeFillRate;
    }
}

}  // namespace

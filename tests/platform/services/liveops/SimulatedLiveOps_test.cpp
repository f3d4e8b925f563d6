#include "platform/services/liveops/SimulatedLiveOps.h"

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using platform::LiveOps;
using platform::Services;

class SimulatedLiveOpsTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ShipSettings({{"LiveOps",
                       {{"readyDelay", 1.0},
                        {"remoteConfigDelay", 1.0},
                        {"remoteConfig", {{"IS_INTERVAL", "45"}, {"AB_TEST", "exp_12"}, {"exp_12", "B"}}}}}});
    }
    static LiveOps& Live() { return Services::Get<LiveOps>(); }
};

// The library becomes ready, then the remote configuration arrives with the A/B test and its group; until it
// arrives every key answers its fallback.
TEST_F(SimulatedLiveOpsTest, RemoteConfigurationArrivesAfterTheLibraryIsReady) {
    Live().Initialize();
    EXPECT_TRUE(Live().IsInitialized());
    EXPECT_FALSE(Live().IsLibraryReady());
    bool updated = false;
    Live().RemoteConfigsUpdated([&] { updated = true; });
    EXPECT_EQ(Live().GetRemoteConfigValue("IS_INTERVAL", ""), "");

    RunUntil([&] { return Live().IsLibraryReady(); });
    EXPECT_FALSE(updated);
    RunUntil([&] { return updated; });
    EXPECT_EQ(Live().GetRemoteConfigValue("IS_INTERVAL", ""), "45");
    const std::string test = Live().GetRemoteConfigValue("AB_TEST", "");
    EXPECT_EQ(Live().GetRemoteConfigValue(test, ""), "B");
    EXPECT_EQ(Live().GetRemoteConfigValue("UNKNOWN", "fallback"), "fallback");
}

// A callback registered after the arrival still runs, on a later frame.
TEST_F(SimulatedLiveOpsTest, LateRegistrationIsAnsweredOnALaterFrame) {
    bool first = false;
    Live().Initialize();
    Live().RemoteConfigsUpdated([&] { first = true; });
    RunUntil([&] { return first; });

    bool late = false;
    Live().RemoteConfigsUpdated([&] { late = true; });
    EXPECT_FALSE(late);
    RunUntil([&] { return late; });
}

}  // namespace

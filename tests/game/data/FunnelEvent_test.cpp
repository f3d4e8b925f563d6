/*
 * Checks which analytics events the funnel code sends, by reading them back from the platform
 * journal instead of a real service. What has already been sent is remembered in PlayerPrefs, so
 * the tests call PlayerPrefs::Load between events to play the part of a new start of the game.
 */
#include "game/data/FunnelEvent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "platform/core/Journal.h"
#include "platform/core/PlayerPrefs.h"
#include "tests/support/ServicesFixture.h"

namespace {

using TALMERIX::DB::DataManager;

class FunnelEventTest : public testing_support::ServicesFixture {
protected:
    void TearDown() override {
        // The user is static and outlives the test; without this reset, the Stage3 selected below
        // would leak into later tests.
        DataManager::user = TALMERIX::DB::User{};
        ServicesFixture::TearDown();
    }

    // The design events that reached the game-analytics journal, in order.
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> events;
        for (const auto& entry : platform::Journal::EntriesFor("GameAnalytics")) {
            if (entry["call"] == "NewDesignEvent") {
                events.push_back(entry["details"]["eventId"].get<std::string>());
            }
        }
        return events;
    }
};

TEST_F(FunnelEventTest, FirstOpenGoesOutOncePerInstallation) {
    FunnelEvent::FirstOpen();
    FunnelEvent::FirstOpen();
    platform::PlayerPrefs::Load();
    FunnelEvent::FirstOpen();
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Tutorial:firstopen:Open"});
}

// With no step open, the first call sends only a Start. The second sends an End for the stored
// step and then its own Start, so two calls give three events.
TEST_F(FunnelEventTest, EachStepClosesThePreviousOneAcrossStarts) {
    DataManager::user.SelectedStage = Enums::Stage::Stage3;
    FunnelEvent::EventLogAdd("Area01_Unlock");
    platform::PlayerPrefs::Load();
    FunnelEvent::EventLogAdd("TicketOffice_Unlock");
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Tutorial:00_Stage3_Area01_Unlock:Start",
                                                        "Tutorial:00_Stage3_Area01_Unlock:End",
                                                        "Tutorial:00_Stage3_TicketOffice_Unlock:Start"}));
    // The stored name is that of the step still open, which the next call would close.
    EXPECT_EQ(platform::PlayerPrefs::GetString(FunnelEvent::FunnelKey), "00_Stage3_TicketOffice_Unlock");
}

TEST_F(FunnelEventTest, CustomEventCarriesItsOneParameter) {
    FunnelEvent::Send("appstart", "stagemaxlv", 2);
    FunnelEvent::Send("appstart", "TotalPlayTime", 12.5);
    const auto entries = platform::Journal::EntriesFor("AppAnalytics");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["details"]["name"], "appstart");
    // Comparing parsed JSON keeps spacing out of the check; the parameters form an array holding
    // one object with one name and value.
    EXPECT_EQ(entries[0]["details"]["parameters"], nlohmann::json::parse(R"([{"stagemaxlv":2}])"));
    EXPECT_EQ(entries[1]["details"]["parameters"], nlohmann::json::parse(R"([{"TotalPlayTime":12.5}])"));
}

}  // namespace

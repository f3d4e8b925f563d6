/*
 * Drives the interstitial loop against a fake host on simulated game time and checks what reaches
 * the player, the host and the day file. A cycle waits out the interval, waits for a ready
 * interstitial or, in manual mode, a command, opens the popup if one is due, shows the
 * interstitial and moves the schedule on once the done callback arrives. The manager and the
 * schedule keep static state, so Init has to precede Start and the fixture clears both around a
 * test. Timings rest on the sheet's first row of three 180 second intervals or on the short sheet
 * from TodayRuns.
 */
#include "framework/ads/dis/DISManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ads/dis/DISWPSampleView.h"
#include "tests/framework/ads/dis/DISFixture.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {
namespace {

using Answer = testing_support::DISHost::Answer;
using platform::testing::LogRecorder;

// Where the sample popup's buttons sit on the 1080 x 1920 screen.
const platform::Vector2 kPopupButton{0, -320};

class DISManagerTest : public testing_support::DISFixture {
protected:
    // The popup on screen, or nullptr.
    static DISWPSampleView* ShownPopup() {
        auto* view = platform::Object::FindObjectOfType<DISWPSampleView>(true);
        // A closed popup can remain as an inactive object, so finding one is not enough; it counts
        // only while active in the hierarchy.
        return view != nullptr && view->gameObject().activeInHierarchy() ? view : nullptr;
    }
};

TEST_F(DISManagerTest, TheLoopShowsOnScheduleWithThePopupWhenDueAndGrantsItsReward) {
    host.ready = false;
    ASSERT_TRUE(Init(true));
    DISManager::Start();
    Run(179.5);
    EXPECT_EQ(host.shows, 0);
    Run(5.0);
    EXPECT_EQ(host.shows, 0) << "no interstitial is ready";
    // The interval that ended without a ready interstitial is not skipped: the loop holds its
    // place and shows as soon as the host is ready.
    host.ready = true;
    Run(2.0);
    EXPECT_EQ(host.shows, 1);
    EXPECT_EQ(ShownPopup(), nullptr) << "the first of three carries no popup";
    EXPECT_TRUE(host.rewards.empty());
    EXPECT_EQ(DayFile(), nlohmann::json({{"ld", "2024/05/01 00:00:00"}, {"ds", "1"}, {"nv", "1"}}));

    // The host's done callback comes a second after a show, which shifts the schedule: the show at
    // about 184.5 s ends at 185.5, the second comes at 365.5 and ends at 366.5, and the third
    // interval is over at 546.5, shortly before the 548.5 s these runs add up to.
    Run(182.0);
    EXPECT_EQ(host.shows, 2);
    Run(180.0);
    DISWPSampleView* popup = ShownPopup();
    ASSERT_NE(popup, nullptr) << "the third of the row carries the popup";
    EXPECT_EQ(host.shows, 2) << "the popup comes first";
    EXPECT_TRUE(popup->BTN_GetReward->gameObject().activeSelf());
    EXPECT_FALSE(popup->BTN_OK->gameObject().activeSelf());
    EXPECT_EQ(popup->TMP_GetRewardCaption->text(), "GET 100");

    Run(0.5);
    Click(kPopupButton);
    Run(2.0);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(host.shows, 3);
    EXPECT_EQ(host.rewards, std::vector<int>{100});
    EXPECT_EQ(DayFile()["nv"], "3");
}

// A stored nv of 2 under today's date leaves the last of the row's three intervals to run, and
// that one carries the popup. Had the count restarted at 0, the same 180.5 s would end on a first
// interval without one.
TEST_F(DISManagerTest, ARestartTheSameDayKeepsTheCounts) {
    WriteDayFile(R"({"ld":"2024/05/01 00:00:00", "ds":"1", "nv":"2"})");
    LogRecorder log;
    ASSERT_TRUE(Init(true));
    EXPECT_TRUE(Logged(log, "Logged in again today."));
    EXPECT_EQ(Schedule::Progress, 2);
    DISManager::Start();
    Run(180.5);
    EXPECT_NE(ShownPopup(), nullptr) << "the third interstitial of the day";
}

// The stored count makes a popup due next, so its absence is down to the host's switch alone. 400
// s is room for two intervals, yet Progress stays at 2: with ads removed no place in the day is
// used up.
TEST_F(DISManagerTest, WithAdsRemovedNothingIsShownOrGranted) {
    WriteDayFile(R"({"ld":"2024/05/01 00:00:00", "ds":"1", "nv":"2"})");
    host.enabled = false;
    ASSERT_TRUE(Init(true));
    DISManager::Start();
    Run(400.0);
    EXPECT_EQ(host.shows, 0);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(host.rewards.empty());
    EXPECT_EQ(Schedule::Progress, 2);
}

// popupSwitch becomes the remote DISWP_P_A value. okOnly has a meaning only where a popup is
// expected and tells which of its two buttons is up.
struct AutoCase {
    const char* name;
    const char* popupSwitch;
    int reward;
    bool popup;
    bool okOnly;
    std::vector<int> rewards;
};

// Ten popups over ten intervals make one due at whatever place the count has reached, leaving the
// switch and the amount to decide. With the switch off the interstitial still shows, but the 40 is
// not granted.
TEST_F(DISManagerTest, InAutoModeThePopupNeedsTheSwitchAndTheRewardAnAmountAboveZero) {
    const std::vector<AutoCase> cases = {
        {"switch on", "1", 40, true, false, {40}},
        {"switch off", "0", 40, false, false, {}},
        {"switch absent", "", 40, false, false, {}},
        {"no reward", "1", 0, true, true, {}},
    };
    for (const AutoCase& c : cases) {
        DISManager::Stop();
        // While the manager counts as set up, Init keeps its first context, so both flags are
        // cleared to let this case's configuration in.
        DISManager::IsInited = false;
        Schedule::IsInited = false;
        // Contexts capture the host's address, so assigning to the same object clears its counts
        // and rewards and keeps the callbacks valid.
        host = {};
        Remote({{"DISWP_G_ID", "1"}, {"DISWP_P_A", c.popupSwitch}});
        ASSERT_TRUE(Init(true)) << c.name;
        TodayRuns(10, 10, c.reward);
        // Progress may carry over from the earlier cases, hence the check for a difference of one
        // instead of a fixed number.
        const int progress = Schedule::Progress;
        DISManager::Start();
        Run(10.5);
        DISWPSampleView* popup = ShownPopup();
        EXPECT_EQ(popup != nullptr, c.popup) << c.name;
        if (popup != nullptr) {
            EXPECT_EQ(popup->BTN_OK->gameObject().activeSelf(), c.okOnly) << c.name;
            EXPECT_NE(popup->BTN_GetReward->gameObject().activeSelf(), c.okOnly) << c.name;
            Run(0.5);
            Click(kPopupButton);
        }
        // Two seconds take in the one second interstitial and end well before the next 10 second
        // interval, so a second show cannot blur the counts.
        Run(2.0);
        EXPECT_EQ(host.shows, 1) << c.name;
        EXPECT_EQ(host.rewards, c.rewards) << c.name;
        EXPECT_EQ(Schedule::Progress, progress + 1) << c.name << ": one move a cycle";
    }
}

// The host calls done at once without showing anything, so true means that the step has run, not
// that an ad appeared. A command during the interval is answered false and not queued; one given
// during the wait is kept and answered from the loop, so the answer arrives only when time runs
// on.
TEST_F(DISManagerTest, InManualModeTheCommandIsAnsweredTrueAfterTheStepAndFalseWhileTheIntervalRuns) {
    host.answer = Answer::NotShown;
    ASSERT_TRUE(Init(false));
    DISManager::Start();
    std::vector<bool> answers;
    DISManager::TryShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "answered at once while the interval runs";

    Run(180.5);
    EXPECT_TRUE(DISManager::IsWaitingForCommandToShow);
    EXPECT_EQ(host.shows, 0) << "waits for the command";
    DISManager::TryShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers.size(), 1u);
    Run(0.5);
    EXPECT_EQ(host.shows, 1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "true though no ad showed";

    // Turning automatic exposure on releases the next wait without a command.
    Run(180.5);
    ASSERT_TRUE(DISManager::IsWaitingForCommandToShow);
    DISManager::SetAutoInterstitialExposure(true);
    EXPECT_TRUE(DISManager::Context()->AutoInterstitialExposure);
    Run(0.5);
    EXPECT_EQ(host.shows, 2);
    DISManager::TryShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers.back(), false) << "automatic mode takes no command";
}

// Closing the popup normally leads on to the interstitial and the reward. After Stop the click
// still closes it, but must not revive the ended loop, so Progress stays at 2.
TEST_F(DISManagerTest, StopWithThePopupOpenEndsTheLoopAndALaterCloseChangesNothing) {
    WriteDayFile(R"({"ld":"2024/05/01 00:00:00", "ds":"1", "nv":"2"})");
    ASSERT_TRUE(Init(true));
    DISManager::Start();
    Run(180.5);
    ASSERT_NE(ShownPopup(), nullptr);
    DISManager::Stop();
    EXPECT_FALSE(DISManager::IsRunning());
    EXPECT_FALSE(Schedule::IsOnUpdating());
    EXPECT_NE(ShownPopup(), nullptr) << "the popup stays until the player closes it";
    Run(0.5);
    Click(kPopupButton);
    Run(5.0);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(host.shows, 0);
    EXPECT_TRUE(host.rewards.empty());
    EXPECT_EQ(Schedule::Progress, 2);
}

// The popup was due, so the 30 is granted even though none could open, unlike with the switch off.
// The first interstitial ends at about 11 s and the next interval at 21, inside the 22.5 s run in
// total, by which time the corrected path is picked up without a new Init.
TEST_F(DISManagerTest, AMissingTemplateShowsTheInterstitialWithoutPopupAndRetriesNextTime) {
    host.popupPath = "Missing/Popup";
    ASSERT_TRUE(Init(true));
    TodayRuns(10, 10, 30);
    LogRecorder log;
    DISManager::Start();
    Run(10.5);
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_TRUE(Logged(log, "Failed to load resource. path: Missing/Popup"));
    Run(2.0);
    EXPECT_EQ(host.shows, 1);
    EXPECT_EQ(host.rewards, std::vector<int>{30});

    host.popupPath = "DISWPSampleView";
    Run(10.0);
    EXPECT_NE(ShownPopup(), nullptr);
}

// The 12 s cover the 10 second interval and the one second interstitial. An empty path gets a
// message of its own, and the cycle goes on without the popup.
TEST_F(DISManagerTest, AnEmptyPathIsReportedAndTheInterstitialStillShows) {
    host.popupPath = "";
    ASSERT_TRUE(Init(true));
    TodayRuns(10, 10, 30);
    LogRecorder log;
    DISManager::Start();
    Run(12.0);
    EXPECT_TRUE(Logged(log, "PopupView path is null or empty"));
    EXPECT_EQ(host.shows, 1);
}

// Before Init a command is answered false, Start starts nothing, and a null context is refused. A
// second Init returns true but keeps the first context, so the manual one offered here is dropped.
TEST_F(DISManagerTest, OneSetUpOneLoopAndNothingBeforeInit) {
    std::optional<bool> answer;
    DISManager::TryShowInterstitial([&answer](bool shown) { answer = shown; });
    EXPECT_EQ(answer, false);
    DISManager::SetAutoInterstitialExposure(true);
    DISManager::Start();
    EXPECT_FALSE(DISManager::IsRunning());
    EXPECT_FALSE(DISManager::Init(nullptr, false));

    auto first = host.Context(true);
    ASSERT_TRUE(DISManager::Init(first, false));
    EXPECT_TRUE(DISManager::Init(host.Context(false), false));
    EXPECT_EQ(DISManager::Context(), first);

    // With the done callback held in host.pending, a single loop stays at its first interstitial;
    // a second loop would bring shows to 2 within the 190 s. Progress moves only after the
    // callback is called.
    host.answer = Answer::Never;
    DISManager::Start();
    DISManager::Start();
    Run(190.0);
    EXPECT_EQ(host.shows, 1) << "one loop, waiting for the interstitial to finish";
    host.pending();
    Run(0.5);
    EXPECT_EQ(Schedule::Progress, 1);
}

// Callbacks are checked in parameter order: with both show and reward empty, the second call names
// show. The texts are compared in full, spelling included, so changing a message means changing it
// here too.
TEST(DISContextTest, TheConstructorNamesTheFirstEmptyCallback) {
    const std::function<bool()> isEnabled = [] { return true; };
    const std::function<void(std::function<void()>)> show = [](std::function<void()> done) { done(); };
    const std::function<bool()> isReady = [] { return true; };
    const std::function<void(std::int32_t)> reward = [](std::int32_t) {};
    const std::function<std::string()> path = [] { return std::string("p"); };
    // Leaves the callbacks with a false flag empty and returns the exception's text, or an empty
    // string when construction succeeds.
    const auto message = [&](bool a, bool b, bool c, bool d, bool e) -> std::string {
        try {
            DISContext context(a ? isEnabled : nullptr, b ? show : nullptr, c ? isReady : nullptr,
                               d ? reward : nullptr, e ? path : nullptr, false);
            return "";
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    };
    EXPECT_EQ(message(false, false, false, false, false), "onIsEnableInterstitial must not be null.");
    EXPECT_EQ(message(true, false, true, false, true), "onTryShowInterstitial must not be null.");
    EXPECT_EQ(message(true, true, false, false, true), "onIsInterstitialReady must not be null.");
    EXPECT_EQ(message(true, true, true, false, false), "onRequeestRewardDistribution must not be null.");
    EXPECT_EQ(message(true, true, true, true, false), "onGetPopupViewPrefabPath must not be null.");
    EXPECT_EQ(message(true, true, true, true, true), "");
}

}  // namespace
}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

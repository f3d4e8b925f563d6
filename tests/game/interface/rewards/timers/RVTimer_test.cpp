/*
 * Runs a timed offer through its states on simulated engine time and checks which wait is running
 * and how long it is. The OfferTimer double supplies the data row and shows or hides at once, so
 * elapsed seconds map straight onto the machine's waits. Tests arm the timer with Initialize,
 * advance the engine, then read the state and the length of the current wait. Some tests set the
 * state by hand to reach one branch directly.
 */
#include "game/interface/rewards/timers/RVTimer.h"

#include <string>

#include <gtest/gtest.h>

#include "game/interface/rewards/timers/ClickableRVTimer.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using State = RVTimer::TimerState;

// A tappable offer that shows and hides at once, so the tests see the machine's own waits.
class OfferTimer : public ClickableRVTimer {
public:
    TALMERIX::DB::RvItemSettingData row;
    bool rowFound = true;
    int shown = 0;
    int granted = 0;

    // Copies the row as it stands at the call, so a test must edit row before Initialize. When
    // rowFound is false, _data is left alone and the timer stays in None.
    bool SetRVData() override {
        if (rowFound) {
            _data = row;
        }
        return rowFound;
    }
    void ShowProduction() override {
        ++shown;
        ShowRV();
    }
    void HideProduction() override { HideRV(); }
    void GrantRVReward() override { ++granted; }
    // The offer was taken while shown.
    void Take() {
        // The state has to change before the hide: hiding in Use starts the Duration wait, while
        // an offer that runs out unseen goes to the idle respawn.
        _state = State::Use;
        HideProduction();
    }
    // Gives the full length of the running wait, not the time left; -1 means no wait exists, which
    // no real length can equal.
    float WaitLength() const { return _timerCoroutine ? _timerCoroutine->duration : -1.0f; }
};

// The waits in the row all differ (2, 3, 60, 5 and 100 seconds), so a length read back tells which
// field was used.
class RVTimerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        timer_ = platform::GameObject::Create("Offer")->AddComponent<OfferTimer>();
        timer_->row.nameKey = "Offer";
        timer_->row.InitDelay = 2;
        timer_->row.RVCountDown = 3.0f;
        timer_->row.IdleRespawnTime = 60;
        timer_->row.Duration = 5;
        timer_->row.PostUseRespawnTime = 100;
        timer_->row.SpecialChance = 10.0f;
    }
    OfferTimer& timer() { return *timer_; }
    void RunSeconds(double seconds) { engine().RunFor(seconds); }

    platform::Ref<OfferTimer> timer_;
};

TEST_F(RVTimerTest, ArmingWaitsTheDelayShowsForTheCountDownThenWaitsTheIdleRespawn) {
    timer().Initialize();
    EXPECT_EQ(timer()._state, State::Initialize);
    RunSeconds(1.9);
    EXPECT_EQ(timer().shown, 0);
    RunSeconds(0.2);
    EXPECT_EQ(timer()._state, State::Show);
    // 5.2 seconds have now run, just past the 2 second delay plus the 3 second count-down.
    RunSeconds(3.1);
    EXPECT_EQ(timer()._state, State::Respawn);
    EXPECT_FLOAT_EQ(timer().WaitLength(), 60.0f);
}

TEST_F(RVTimerTest, ATakenOfferWaitsItsDurationThenThePostUseRespawn) {
    timer().Initialize();
    RunSeconds(2.1);
    timer().Take();
    EXPECT_EQ(timer()._state, State::Use);
    EXPECT_FLOAT_EQ(timer().WaitLength(), 5.0f);
    RunSeconds(5.1);
    EXPECT_EQ(timer()._state, State::Respawn);
    EXPECT_FLOAT_EQ(timer().WaitLength(), 100.0f);
}

TEST_F(RVTimerTest, ADurationOfZeroEndsTheUseWaitInsideTheCallAndStartsTheRespawnAtOnce) {
    timer().row.Duration = 0;
    timer().Initialize();
    RunSeconds(2.1);
    // No time is run after this call: the zero-length use wait ends during the hide, so the
    // respawn is already under way when Take returns.
    timer().Take();
    EXPECT_EQ(timer()._state, State::Respawn);
    EXPECT_FLOAT_EQ(timer().WaitLength(), 100.0f);
}

TEST_F(RVTimerTest, ArmingWhileShownRespawningOrInUseIsRefusedWithItsLogLine) {
    for (const State state : {State::Show, State::Respawn, State::Use}) {
        // A fresh recorder for each state keeps the expected count at one message per refusal.
        platform::testing::LogRecorder log;
        timer()._state = state;
        timer().Initialize();
        EXPECT_EQ(timer()._state, state);
        ASSERT_EQ(log.messages().size(), 1u) << static_cast<int>(state);
        EXPECT_EQ(log.messages()[0].text, ":::: 이미 RV가 등장해있습니다.");
    }
}

TEST_F(RVTimerTest, ArmingAgainWhileInitialisingRestartsTheDelay) {
    timer().Initialize();
    RunSeconds(1.5);
    timer().Initialize();
    // 3.0 seconds in total is past the first delay's end at 2.0, but the restart at 1.5 moved the
    // end to 3.5.
    RunSeconds(1.5);
    EXPECT_EQ(timer().shown, 0) << "the delay started again";
    RunSeconds(0.6);
    EXPECT_EQ(timer().shown, 1);
}

TEST_F(RVTimerTest, ATimerWithoutItsRowStaysIdle) {
    timer().rowFound = false;
    timer().Initialize();
    RunSeconds(5.0);
    EXPECT_EQ(timer()._state, State::None);
    EXPECT_EQ(timer().shown, 0);
    EXPECT_FALSE(timer().IsWaiting());
}

TEST_F(RVTimerTest, AChoreAdvancesOnlyARespawnOrUseWaitAndNeverUnderThirtySecondsOfItsLimit) {
    // An accepted chore adds 10 seconds to the time gone. A refused one leaves it untouched
    // instead of adding a smaller step.
    struct Case {
        State state;
        float gone;
        float expected;
        const char* what;
    };
    const Case cases[] = {
        {State::None, 5.0f, 5.0f, "no wait runs before arming"},
        {State::Initialize, 5.0f, 5.0f, "the initial delay is not advanced"},
        {State::Show, 1.0f, 1.0f, "a shown offer is not advanced"},
        {State::Respawn, 5.0f, 15.0f, "the idle respawn: 60 - 15 leaves 45"},
        {State::Respawn, 25.0f, 25.0f, "60 - 35 would leave 25: refused whole"},
        {State::Use, 55.0f, 65.0f, "in use the limit is the post-use respawn: 100 - 65 leaves 35"},
        {State::Use, 65.0f, 65.0f, "100 - 75 would leave 25: refused whole"},
    };
    for (const Case& c : cases) {
        timer().row.Duration = 100;
        // Initialize is not called here, so the row is copied by hand for IncreaseTimer to find
        // its limits.
        timer()._data = timer().row;
        timer().CallTimerCoroutine(
            100.0f, [] {}, false);
        // State and elapsed time are set after the wait has started, so the case's own values are
        // the ones IncreaseTimer sees.
        timer()._state = c.state;
        timer()._time = c.gone;
        timer().IncreaseTimer();
        EXPECT_FLOAT_EQ(timer()._time, c.expected) << c.what;
    }
}

TEST_F(RVTimerTest, AWaitOfZeroCallsItsEndInsideTheCall) {
    int ended = 0;
    timer().CallTimerCoroutine(
        0.0f, [&ended] { ++ended; }, false);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer().IsWaiting());
    // Further frames show that the finished wait is not left scheduled to call its end again.
    engine().RunFrames(3);
    EXPECT_EQ(ended, 1);
}

}  // namespace

/*
 * Drives tweens frame by frame and checks what they did to their job. A typical test starts a
 * tween or loop on a RecordingJob, moves the engine on with Tick or RunFrames, then reads the
 * job's `ratios` and `events` and the keys gathered in `done`. A frame lasts 1/60 s, so frame
 * counts turn straight into ratios: 30 frames of a one-second tween give 0.5. Starting a tween
 * already takes its first step inside the call, so there is something to read before a frame has
 * run.
 */
#include "framework/util/tween/TweenUtil.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/util/tween/EaseUtil.h"
#include "platform/core/loop/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThrownMessage.h"

namespace Orrivane::Util {
namespace {

using platform::Time;
using testing_support::ThrownMessage;

// What a tween did to its job: "set <ratio>", "start", "end".
class RecordingJob : public ITweenJob {
public:
    bool IsInvalid() const override { return invalid; }
    // The number goes to `ratios` and only the bare word to `events`, so the order of calls can be
    // compared without floating-point values in it.
    void Set(float ratio) override {
        ratios.push_back(ratio);
        events.push_back("set");
    }
    void SetStart() override { events.push_back("start"); }
    void SetEnd() override { events.push_back("end"); }

    // A test flips this while a tween runs, to play a target that has gone; the tween learns of it
    // through IsInvalid at its next step.
    bool invalid = false;
    std::vector<float> ratios;
    std::vector<std::string> events;
};

class TweenUtilTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<RecordingJob> job = std::make_shared<RecordingJob>();
    std::vector<int> done;
    // The callback captures the fixture itself, so it must not be called once the test is over.
    // The key it stores is compared with `token.Value`.
    TweenUtil::DoneCallback Done() {
        return [this](int key) { done.push_back(key); };
    }
};

// Yoyo climbs to 1 at the half and falls back, so 0.25 gives 0.5. Repeat takes the remainder and
// divides it by the duration: 2.5 over 2 leaves 0.5, which is 0.25. The remainder keeps its sign,
// so -0.5 gives -0.25 and does not wrap round to 0.75.
TEST_F(TweenUtilTest, RatioFunctions) {
    EXPECT_EQ(TweenUtil::Linear(0.3f), 0.3f);
    EXPECT_EQ(TweenUtil::Yoyo(0.0f), 0.0f);
    EXPECT_EQ(TweenUtil::Yoyo(0.5f), 1.0f);
    EXPECT_EQ(TweenUtil::Yoyo(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(TweenUtil::Yoyo(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(TweenUtil::Repeat(2.5, 2.0), 0.25f);
    EXPECT_FLOAT_EQ(TweenUtil::Repeat(-0.5, 2.0), -0.25f);
}

TEST_F(TweenUtilTest, AOneShotRunsFromRatioZeroAndEndsOnItsEndValueThenCallsBack) {
    const TweenUtil::Token token = TweenUtil::TweenManual(job, false, 0.05f, Done());
    EXPECT_EQ(job->ratios, std::vector<float>{0.0f});
    EXPECT_TRUE(token.IsValid());
    EXPECT_EQ(token.TypeTime, TweenUtil::TimeType::Scale);
    engine().Tick();
    EXPECT_NEAR(job->ratios.back(), (1.0 / 60.0) / 0.05, 1e-4);
    // With the tick above this makes four frames, about 0.067 s. Three would land exactly on 0.05
    // s, where rounding could decide whether the tween has ended.
    engine().RunFrames(3);
    EXPECT_EQ(job->events.back(), "end");
    EXPECT_EQ(done, std::vector<int>{token.Value});
    EXPECT_FALSE(token.IsValid());
}

// With no time to run, the tween goes straight to its resting value: no "set" is recorded, and the
// callback has fired before the token is returned.
TEST_F(TweenUtilTest, AOneShotOfZeroOrLessEndsInsideTheCall) {
    for (const float duration : {0.0f, -1.0f}) {
        for (const bool yoyo : {false, true}) {
            auto shortJob = std::make_shared<RecordingJob>();
            done.clear();
            const TweenUtil::Token token = TweenUtil::TweenManual(shortJob, yoyo, duration, Done());
            // A yoyo comes to rest where it began, so its closing call is SetStart, not SetEnd.
            EXPECT_EQ(shortJob->events, std::vector<std::string>{yoyo ? "start" : "end"})
                << "duration " << duration << " yoyo " << yoyo;
            EXPECT_EQ(done, std::vector<int>{token.Value});
            EXPECT_FALSE(token.IsValid());
        }
    }
}

TEST_F(TweenUtilTest, StopAnswersTrueWhileRunningThenFalseAndSkipsTheEnd) {
    const TweenUtil::Token token = TweenUtil::TweenManual(job, false, 1.0f, Done());
    engine().Tick();
    EXPECT_TRUE(token.Stop());
    EXPECT_FALSE(token.Stop());
    // Counted after Stop, so a write made by Stop itself would not be noticed here; only later
    // steps are compared.
    const std::size_t steps = job->events.size();
    // 70 frames are about 1.17 s, past the one-second duration, so a tween that was still alive
    // would have reached its end and called back by now.
    engine().RunFrames(70);
    EXPECT_EQ(job->events.size(), steps);
    EXPECT_TRUE(done.empty());

    const TweenUtil::Token finished = TweenUtil::TweenManual(std::make_shared<RecordingJob>(), false, 0.0f);
    EXPECT_FALSE(finished.Stop());
}

TEST_F(TweenUtilTest, AnInvalidatedJobEndsWithoutAFinalValueButWithItsCallback) {
    const TweenUtil::Token token = TweenUtil::TweenManual(job, false, 1.0f, Done());
    job->invalid = true;
    engine().Tick();
    // The single "set" is the step taken inside TweenManual. The tick finds the job invalid before
    // writing to it, so neither a further ratio nor an end value arrives.
    EXPECT_EQ(job->events, std::vector<std::string>{"set"});
    EXPECT_EQ(done, std::vector<int>{token.Value});
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilTest, AtTimeScaleZeroOnlyTheScaledClockStands) {
    std::vector<std::shared_ptr<RecordingJob>> jobs;
    for (const auto type :
         {TweenUtil::TimeType::Scale, TweenUtil::TimeType::Unscale, TweenUtil::TimeType::Real}) {
        jobs.push_back(std::make_shared<RecordingJob>());
        TweenUtil::Params args(type);
        args.secDuration = 1.0;
        TweenUtil::TweenManual(jobs.back(), args);
    }
    // Set after the three tweens have begun, so the scaled one stays at exactly the 0.0 of its
    // first step while 30 frames carry the other two to 0.5.
    Time::set_timeScale(0.0f);
    engine().RunFrames(30);
    EXPECT_EQ(jobs[0]->ratios.back(), 0.0f);
    EXPECT_NEAR(jobs[1]->ratios.back(), 0.5f, 1e-4);
    EXPECT_NEAR(jobs[2]->ratios.back(), 0.5f, 1e-4);
}

TEST_F(TweenUtilTest, TheFixedClocksAdvanceByPhysicsSteps) {
    engine().Tick();
    TweenUtil::Params args(TweenUtil::TimeType::FixedScale);
    args.secDuration = 1.0;
    // Params reads the clock when it is constructed, not when the tween starts, so `args` has to
    // be built after the time from which it should count.
    EXPECT_DOUBLE_EQ(args.secBegin, Time::fixedTimeAsDouble());
    TweenUtil::TweenManual(job, args);
    engine().RunFrames(30);
    EXPECT_NEAR(job->ratios.back(), Time::fixedTimeAsDouble() - args.secBegin, 1e-5);
    // The fixed clock moves in whole steps and may trail the half second of frames, hence the wide
    // allowance here and the tight one against the clock itself above.
    EXPECT_NEAR(job->ratios.back(), 0.5f, 0.021f);
}

TEST_F(TweenUtilTest, ALoopWithYoyoRunsStartEndStartInEveryDuration) {
    TweenUtil::LoopManual(job, true, 0.5f);
    engine().RunFrames(15);  // a quarter second: half way through the first duration
    EXPECT_NEAR(job->ratios.back(), 1.0f, 1e-4);
    // Now at 0.5 s, right on the wrap. Rounding may leave the repeated ratio just under 1 or at 0,
    // but Yoyo maps both to about 0, so the check holds either way.
    engine().RunFrames(15);
    EXPECT_NEAR(job->ratios.back(), 0.0f, 1e-4);
    engine().RunFrames(15);
    EXPECT_NEAR(job->ratios.back(), 1.0f, 1e-4);
}

TEST_F(TweenUtilTest, ALoopNeverEndsByTimeButEndsSilentlyWhenItsJobGoes) {
    const TweenUtil::Token token = TweenUtil::LoopManual(job, false, 0.1f, Done());
    // 60 frames are one second, ten full durations of 0.1 s.
    engine().RunFrames(60);
    EXPECT_TRUE(token.IsValid());
    job->invalid = true;
    engine().Tick();
    EXPECT_FALSE(token.IsValid());
    EXPECT_EQ(std::count(job->events.begin(), job->events.end(), "end"), 0);
}

TEST_F(TweenUtilTest, ALoopWithoutAPositiveDurationIsRefusedBeforeItStarts) {
    for (const float duration : {0.0f, -0.5f}) {
        auto refused = std::make_shared<RecordingJob>();
        EXPECT_EQ(ThrownMessage([&] { TweenUtil::LoopManual(refused, false, duration); }),
                  "TweenUtil : secDuration must be positive");
        // The duration is checked before the first step; a later check would already have left a
        // "set" on the job.
        EXPECT_TRUE(refused->events.empty());
    }
}

// The begin lies one second ahead, yet the first step still writes 0. One frame later the ratio is
// (1/60 - 1) / 1, about -0.98: it is not clamped, so a job that starts late must cope with values
// below zero.
TEST_F(TweenUtilTest, ABeginInTheFutureGivesNegativeRatiosAfterTheFirstStep) {
    engine().Tick();
    const TweenUtil::Token anchor = TweenUtil::TweenManual(std::make_shared<RecordingJob>(), false, 5.0f);
    TweenUtil::Params args(anchor, 1.0f);
    args.secDuration = 1.0;
    EXPECT_NEAR(args.secBegin, Time::timeAsDouble() + 1.0, 1e-9);
    TweenUtil::TweenManual(job, args);
    engine().Tick();
    EXPECT_EQ(job->ratios.front(), 0.0f);
    EXPECT_LT(job->ratios.back(), 0.0f);
}

TEST_F(TweenUtilTest, ParamsFromATokenBeginNowOnItsClockAndIgnoreItsBegin) {
    // Built by hand, not returned by a tween. Only its clock is taken over; had its begin of -100
    // been used, `secBegin` would differ plainly from the current unscaled time.
    const TweenUtil::Token token{7, TweenUtil::TimeType::Unscale, -100.0};
    engine().RunFrames(3);
    const TweenUtil::Params args(token);
    EXPECT_EQ(args.timeType, TweenUtil::TimeType::Unscale);
    EXPECT_DOUBLE_EQ(args.secBegin, Time::unscaledTimeAsDouble());
    EXPECT_FALSE(args.isYoyo);
    EXPECT_EQ(args.secDuration, 0.0);
    EXPECT_FALSE(args.timeModular);
}

TEST_F(TweenUtilTest, AMappingShapesTheRatioAndMayOvershoot) {
    TweenUtil::Params args(TweenUtil::TimeType::Scale);
    args.secDuration = 1.0;
    args.timeModular = EaseUtil::Functions[static_cast<int>(EaseType::BackOut)];
    TweenUtil::TweenManual(job, args);
    // 48 frames are 0.8 of the duration, where the back-out shape is above 1 and has not yet
    // settled back. The mapped ratio reaches the job without being cut to 1.
    engine().RunFrames(48);
    EXPECT_GT(job->ratios.back(), 1.0f);
}

TEST_F(TweenUtilTest, ACurveMapsTheRatioKeepsTheDurationAndShowsLaterEdits) {
    auto curve =
        std::make_shared<platform::AnimationCurve>(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    TweenUtil::Params args(TweenUtil::TimeType::Scale);
    args.secDuration = 1.0;
    // The curve runs from 0 to 2, so at half time it gives 1.0. The tween shares the curve and
    // reads it at each step; after the edit, frame 31 gives 4 * 31/60, about 2.07.
    args = args.SetCurve(curve);
    EXPECT_EQ(args.secDuration, 1.0);
    TweenUtil::TweenManual(job, args);
    engine().RunFrames(30);
    EXPECT_NEAR(job->ratios.back(), 1.0f, 1e-3);
    *curve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f);
    engine().Tick();
    EXPECT_NEAR(job->ratios.back(), 4.0f * 31.0f / 60.0f, 1e-3);
    EXPECT_EQ(ThrownMessage([&] { args.SetCurve(nullptr); }), "TweenUtil : curve is null");
}

TEST_F(TweenUtilTest, ManualValuesReachTheirActionWithTheMappedRatio) {
    // Starts at -1 so that the 0 seen after the call proves the action ran inside TweenManual.
    float value = -1.0f;
    auto* target = &value;
    TweenUtil::TweenManual<float*>(target, false, 1.0f, [](float* to, float ratio) { *to = 10.0f * ratio; });
    EXPECT_EQ(value, 0.0f);
    engine().RunFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3);
}

TEST_F(TweenUtilTest, AnEmptyOptionalValueIsAnInvalidManualJob) {
    const ManualJob<std::optional<int>> empty(std::nullopt, [](std::optional<int>, float) {});
    const ManualJob<std::optional<int>> held(3, [](std::optional<int>, float) {});
    // Zero is a usable value for a plain type; only a type that can be empty, such as an optional,
    // makes the job invalid.
    const ManualJob<int> plain(0, [](int, float) {});
    EXPECT_TRUE(empty.IsInvalid());
    EXPECT_FALSE(held.IsInvalid());
    EXPECT_FALSE(plain.IsInvalid());
}

// A refusal must happen before a job is registered. The two frames at the end give a tween that
// slipped through the chance to run `action` and set `called`.
TEST_F(TweenUtilTest, MissingArgumentsThrowTheirMessagesAndStartNothing) {
    bool called = false;
    const auto action = [&](int*, float) { called = true; };
    EXPECT_EQ(ThrownMessage([] { TweenUtil::TweenManual(std::shared_ptr<ITweenJob>(), false, 1.0f); }),
              "TweenUtil : job is null");
    EXPECT_EQ(ThrownMessage([] { TweenUtil::LoopManual(std::shared_ptr<ITweenJob>(), false, 1.0f); }),
              "TweenUtil : job is null");
    EXPECT_EQ(ThrownMessage([&] { TweenUtil::TweenManual<int*>(nullptr, false, 1.0f, action); }),
              "TweenUtil : to is null");
    int held = 0;
    EXPECT_EQ(ThrownMessage([&] { TweenUtil::LoopManual<int*>(&held, false, 1.0f, nullptr); }),
              "TweenUtil : interpolate is null");
    // The value is tested before the action.
    EXPECT_EQ(ThrownMessage([] { TweenUtil::TweenManual<int*>(nullptr, false, 1.0f, nullptr); }),
              "TweenUtil : to is null");
    engine().RunFrames(2);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Orrivane::Util

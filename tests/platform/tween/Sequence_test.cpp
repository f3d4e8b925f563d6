/*
 * Builds sequences of tweens, calls and intervals, runs the engine for a counted number of frames
 * and checks what has moved and which calls came, in which order. At 60 frames a second, 0.5 s is
 * 30 frames, so the expected values follow from the frame counts. The sequences work on locals
 * captured by reference, which therefore have to outlive the frames that are run. The later tests
 * cover killing, also from within an update, and the tweens or changes a sequence turns down.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

using SequenceTest = TweenFixture;

// A linear tween of `value` to `end` over `duration`.
Tween Linear(float& value, float end, float duration) {
    // Both lambdas hold a reference to the caller's float, so it must live as long as the tween
    // can still read or write it.
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                             duration)
        .SetEase(Ease::Linear);
}

TEST_F(SequenceTest, CallsArriveAtTheirTimes) {
    std::vector<std::string> calls;
    const auto note = [&calls](const std::string& name) {
        // The name is copied into the callback because the parameter is gone by the time the
        // callback runs.
        return [&calls, name] { calls.push_back(name + "@" + std::to_string(Time::frameCount())); };
    };
    float value = 0.0f;
    // Append and AppendCallback go at the current end, while InsertCallback takes an absolute
    // time: "quarter" is added after the interval yet runs at 0.25 s, frame 15. At 0.5 s the
    // tween's own completion comes before the call appended behind it.
    Tweens::Sequence()
        .AppendCallback(note("first"))
        .Append(Linear(value, 1.0f, 0.5f).OnComplete(note("moved")))
        .AppendCallback(note("half"))
        .AppendInterval(0.5f)
        .InsertCallback(0.25f, note("quarter"))
        .AppendCallback(note("last"))
        .OnComplete(note("complete"));
    Frames(70);
    EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "quarter@15", "moved@30", "half@30", "last@60",
                                               "complete@60"}));
}

TEST_F(SequenceTest, AppendedTweenStartsWhereThePreviousOneEnded) {
    Transform& popup = NewTransform();
    popup.set_localScale(Vector3::zero());
    // The second tween has to read its start when its turn comes. Read while building, it would be
    // the zero scale set above, not 1.15.
    Tweens::Sequence()
        .Append(Tweens::DOScale(popup, 1.15f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::DOScale(popup, 1.0f, 0.25f).SetEase(Ease::Linear));
    Frames(15);
    EXPECT_NEAR(popup.localScale().x, 1.15f, 1e-4f);
    Frames(8);
    EXPECT_NEAR(popup.localScale().x, 1.15f - 0.15f * 8.0f / 15.0f, 1e-3f);
    Frames(8);
    EXPECT_TRUE(mathtest::Near(popup.localScale(), Vector3::one()));
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceTweensOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    Sequence sequence = Tweens::Sequence();
    // Prepend shifts what is already placed by 0.5 s: d runs from 0 to 0.5 s, a and b from 0.5 to
    // 1 s, c from 1.5 to 2 s. The checks at frames 15, 45 and 105 each fall halfway through a
    // tween, and frame 120 is the end.
    sequence.Append(Linear(a, 1.0f, 0.5f))
        .Join(Linear(b, 1.0f, 0.5f))
        .Insert(1.0f, Linear(c, 1.0f, 0.5f))
        .Prepend(Linear(d, 1.0f, 0.5f));
    Frames(15);
    EXPECT_NEAR(d, 0.5f, 1e-3f);
    EXPECT_EQ(a, 0.0f);
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_EQ(c, 0.0f);
    Frames(60);
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    EXPECT_TRUE(sequence.IsActive());
    Frames(15);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedDelayAndSequenceEaseShapeTheTimeline) {
    float value = 0.0f;
    Tweens::Sequence().Append(Linear(value, 1.0f, 0.5f).SetDelay(0.5f)).SetEase(Ease::InQuad);
    Frames(30);
    // At 0.5 s the in-quad timeline stands at 0.25 s, still inside the nested delay.
    EXPECT_EQ(value, 0.0f);
    // At 0.75 s of 1 s the in-quad timeline stands at 0.5625 s: 0.125 of the nested tween.
    Frames(15);
    EXPECT_NEAR(value, 0.125f, 1e-3f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndForth) {
    Transform& arrow = NewTransform();
    std::vector<int> bottoms;
    Tweens::Sequence()
        .Append(Tweens::DOMove(arrow, {0, -0.3f, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&bottoms] { bottoms.push_back(Time::frameCount()); })
        .Append(Tweens::DOMove(arrow, {0, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Frames(60);
    EXPECT_NEAR(arrow.position().y, -0.3f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(arrow.position().y, 0.0f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(arrow.position().y, -0.3f, 1e-4f);
    Frames(61);
    EXPECT_NEAR(arrow.position().y, 0.0f, 1e-4f);
    // A loop lasts 2 s. The call at 1 s is passed forwards at frame 60 and again on the way back,
    // at 3 s or frame 180.
    EXPECT_EQ(bottoms, (std::vector<int>{60, 180}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    float value = 0.0f;
    int calls = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.AppendCallback([&calls] { ++calls; }).Append(Linear(value, 1.0f, 0.5f)).SetLoops(3);
    // Frame 45 is halfway through the second 0.5 s loop. Had that loop read its start anew, it
    // would run from 1 to 1 and the value could not be 0.5.
    Frames(45);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(calls, 2);
    Frames(60);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionFinishesEveryTweenAndCall) {
    float first = 0.0f;
    float second = 0.0f;
    std::vector<std::string> calls;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(first, 1.0f, 1.0f))
        .AppendCallback([&calls] { calls.push_back("between"); })
        .Append(Linear(second, 1.0f, 1.0f).OnComplete([&calls] { calls.push_back("second"); }))
        .OnComplete([&calls] { calls.push_back("complete"); })
        .OnKill([&calls] { calls.push_back("kill"); });
    Frames(30);
    // The sequence stands at 0.5 s of 2 s, so the second tween has not begun; completing must
    // still carry it to its end and make the skipped calls in timeline order.
    sequence.Kill(true);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"between", "second", "complete", "kill"}));
}

TEST_F(SequenceTest, KillWithoutCompletionLeavesEverythingWhereItIs) {
    float first = 0.0f;
    float second = 0.0f;
    bool called = false;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(first, 1.0f, 1.0f))
        .AppendCallback([&called] { called = true; })
        .Append(Linear(second, 1.0f, 1.0f))
        .OnComplete([&called] { called = true; });
    Frames(30);
    sequence.Kill();
    Frames(120);
    EXPECT_NEAR(first, 0.5f, 1e-3f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, NestedUpdateMayKillTheSequenceWithCompletion) {
    Transform& visitor = NewTransform();
    bool seated = false;
    int updates = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::DOMove(visitor, {4, 0, 0}, 1.0f).OnUpdate([&] {
        // Kills the sequence while it is in the middle of advancing this very tween. The second
        // Kill then meets a sequence that has already completed.
        if (++updates == 5) {
            sequence.Kill(true);
            sequence.Kill();
        }
    }));
    sequence.OnComplete([&seated] { seated = true; });
    Frames(10);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(mathtest::Near(visitor.position(), {4, 0, 0}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RefusesTweensItCannotTakeAndChangesOnceStarted) {
    testing::LogRecorder log;
    float value = 0.0f;
    const Tween running = Linear(value, 1.0f, 1.0f);
    Frames(1);
    float endless = 0.0f;
    Sequence sequence = Tweens::Sequence();
    // The running tween is refused and goes on by itself. The endless one is taken but must not
    // loop forever: its single 0.5 s pass ends the sequence within the 31 frames. These two and
    // the late AppendInterval below account for the three warnings.
    sequence.Append(running).Append(Linear(endless, 1.0f, 0.5f).SetLoops(-1));
    Frames(31);
    EXPECT_EQ(endless, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(running.IsActive());
    Sequence started = Tweens::Sequence();
    started.AppendInterval(1.0f);
    Frames(1);
    started.AppendInterval(1.0f);
    EXPECT_EQ(log.count(LogType::Warning), 3);
}

}  // namespace
}  // namespace platform

/*
 * Checks what AnimationCurve::Evaluate gives on, between and outside its keys, and how the key
 * list is kept. Keys lie in time order, and their tangents, with optional weights, shape the span
 * between two neighbours. The wrap modes decide what times before the first key and after the last
 * one give; unless set, the end values are held.
 */
#include "platform/runtime/maths/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(AnimationCurveTest, EvaluatesLinesAndEases) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The line rises 5 per unit of time, so 0.25 gives 1.25. The ease follows 3t^2 - 2t^3, which
    // at 0.25 is 0.1875 - 0.03125 = 0.15625. Times -1 and 3 lie outside both curves and give the
    // end values.
    const struct {
        float time;
        float line;
        float ease;
    } cases[] = {{0.0f, 0.0f, 0.0f},  {0.5f, 2.5f, 0.5f},  {0.25f, 1.25f, 0.15625f}, {1.0f, 5.0f, 1.0f},
                 {2.0f, 10.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}, {3.0f, 10.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(line.Evaluate(c.time), c.line, 1e-5f);
        EXPECT_NEAR(ease.Evaluate(c.time), c.ease, 1e-5f);
    }
}

TEST(AnimationCurveTest, FewKeysAndBadTimes) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(1.0f, 7.0f)}).Evaluate(-3.0f), 7.0f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    // NaN gives the value at the start, while infinity counts as a time past the end.
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::infinity()), 2.0f);
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirror) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.set_postWrapMode(WrapMode::Loop);
    curve.set_preWrapMode(WrapMode::PingPong);
    // Loop starts again after the last key, so 1.25 reads as 0.25; PingPong runs back, so the same
    // time further down reads as 0.75. Each side follows its own mode.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
    curve.set_postWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-5f);
    curve.set_preWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheValue) {
    const float step = std::numeric_limits<float>::infinity();
    // The infinite outgoing tangent turns the span into a step: 1 holds right up to the next key,
    // where 5 takes over.
    const AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.0f, step), Keyframe(1.0f, 5.0f)});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, WeightsOfAThirdMatchThePlainCurve) {
    Keyframe start(0.0f, 0.0f, 0.0f, 2.0f);
    Keyframe end(2.0f, 1.0f, -1.0f, 0.0f);
    const AnimationCurve plain({start, end});
    // These are the two tangents that border the span. Their weights keep the default, at which
    // the weighted curve must equal the plain one.
    start.weightedMode = WeightedMode::Out;
    end.weightedMode = WeightedMode::In;
    const AnimationCurve weighted({start, end});
    // 0.125 is exact in binary, so the sum reaches 2.0 without drift and the last key is tested
    // too.
    for (float t = 0.0f; t <= 2.0f; t += 0.125f) {
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;
    }
    // A heavier weight has to bend the middle; without this check, a curve that ignored weights
    // would pass.
    end.inWeight = 0.9f;
    EXPECT_GT(std::abs(AnimationCurve({start, end}).Evaluate(1.0f) - plain.Evaluate(1.0f)), 0.01f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve({Keyframe(1.0f, 1.0f), Keyframe(0.0f, 0.0f)});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    // AddKey returns the new key's index, or -1 when its time is taken, in which case the earlier
    // key stays and 0.5 still gives 9.
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 9.0f)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 3.0f)), -1);
    EXPECT_EQ(curve.Evaluate(0.5f), 9.0f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(AnimationCurveTest, ReplacingTheKeysSortsThemAndKeepsTheWrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.set_preWrapMode(WrapMode::PingPong);
    curve.set_keys({Keyframe(2.0f, 4.0f), Keyframe(0.0f, 1.0f)});
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 4.0f);
    EXPECT_EQ(curve.preWrapMode(), WrapMode::PingPong);
}

}  // namespace
}  // namespace platform

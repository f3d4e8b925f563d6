/*
 * Checks a scaler that alternates between a pass along a scale curve and a pause whose length lies
 * between two limits. Helpers build the scaler and count how many frames it spends in each state,
 * so the tests compare frame counts at 60 a second instead of single moments.
 */
#include "framework/ui/widgets/UISimpleScalerWithInterval.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UI {
namespace {

using State = UISimpleScalerWithInterval::EState;

class UISimpleScalerWithIntervalTest : public testing_support::EngineFixture {
protected:
    // A scaler along a straight curve with a pass of `duration` and pauses from `min` to `max`.
    UISimpleScalerWithInterval* MakeScaler(float duration, float min, float max) {
        auto* scaler = platform::GameObject::Create("Beat")->AddComponent<UISimpleScalerWithInterval>();
        // The curve runs from 1 to 2, so its end can be told from an untouched scale of 1.
        scaler->_scaleCurve = platform::AnimationCurve::Linear(0, 1, 1, 2);
        scaler->_scalingDuration = duration;
        scaler->_intervalMin = min;
        scaler->_intervalMax = max;
        return scaler;
    }
    // Frames ticked in each state over `frames` frames.
    std::pair<int, int> Count(const UISimpleScalerWithInterval& scaler, int frames) {
        std::pair<int, int> counts;
        for (int i = 0; i < frames; ++i) {
            engine().Tick();
            (scaler.State() == State::Scaling ? counts.first : counts.second) += 1;
        }
        return counts;
    }
};

TEST_F(UISimpleScalerWithIntervalTest, WithoutAPauseRangeThePassesFollowWithoutABreak) {
    // A minimum of 0 turns pausing off even though the maximum is 1: four passes of 30 frames fill
    // the 120 without a rest.
    UISimpleScalerWithInterval* scaler = MakeScaler(0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Count(*scaler, 120).second, 0);
}

TEST_F(UISimpleScalerWithIntervalTest, APassAlternatesWithAPauseFromTheRange) {
    UISimpleScalerWithInterval* scaler = MakeScaler(0.5f, 0.25f, 0.25f);
    // Equal limits fix the pause at 0.25 s. One cycle is 30 + 15 frames, so 90 frames hold two,
    // with a margin of 2 for the frames where the state changes.
    const auto [scaling, resting] = Count(*scaler, 90);
    EXPECT_NEAR(scaling, 60, 2);
    EXPECT_NEAR(resting, 30, 2);
}

TEST_F(UISimpleScalerWithIntervalTest, APassWithoutDurationShowsTheCurvesEndWithoutBreakingTheScale) {
    // Dividing elapsed time by this duration could give 0/0, and a NaN scale would spoil the
    // transform.
    UISimpleScalerWithInterval* scaler = MakeScaler(0.0f, 0.0f, 0.0f);
    engine().RunFrames(5);
    EXPECT_FLOAT_EQ(scaler->CurrentScale(), 2.0f);
    EXPECT_FALSE(std::isnan(scaler->transform().localScale().x));
}

}  // namespace
}  // namespace Orrivane::UI

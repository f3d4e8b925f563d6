/*
 * Checks a looping scaler that maps a curve onto a range between a smallest and a largest scale
 * and multiplies the object's own scale by the result. The object starts at 3 to keep that factor
 * apart from the final scale.
 */
#include "framework/ui/widgets/UISimpleScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UI {
namespace {

class UISimpleScalerTest : public testing_support::EngineFixture {
protected:
    // A scaler between 1 and 2 along a straight curve, on an object at scale 3.
    UISimpleScaler* MakeScaler(float duration) {
        platform::GameObject* object = platform::GameObject::Create("Pulse");
        object->transform().set_localScale({3, 3, 3});
        auto* scaler = object->AddComponent<UISimpleScaler>();
        scaler->_scaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        scaler->set_MinScale(1.0f);
        scaler->set_MaxScale(2.0f);
        scaler->_scalingDuration = duration;
        return scaler;
    }
};

TEST_F(UISimpleScalerTest, TheScaleRunsFromTheSmallestToTheLargestAndLoops) {
    UISimpleScaler* scaler = MakeScaler(1.0f);
    // The first tick shows the start of the pass and adds no time yet, so the next 30 frames land
    // exactly halfway.
    engine().Tick();
    EXPECT_FLOAT_EQ(scaler->CurrentScale(), 1.0f);
    engine().RunFrames(30);
    EXPECT_NEAR(scaler->CurrentScale(), 1.5f, 1e-4f);
    // Halfway the factor is 1 + 0.5 * (2 - 1) = 1.5, and 3 * 1.5 = 4.5.
    EXPECT_NEAR(scaler->transform().localScale().x, 4.5f, 1e-3f);
    // Sixty frames are one whole pass, so the loop returns to the same point.
    engine().RunFrames(60);
    EXPECT_NEAR(scaler->CurrentScale(), 1.5f, 1e-3f);
}

TEST_F(UISimpleScalerTest, APassWithoutDurationShowsTheCurvesEndWithoutBreakingTheScale) {
    UISimpleScaler* scaler = MakeScaler(0.0f);
    engine().RunFrames(5);
    EXPECT_FLOAT_EQ(scaler->CurrentScale(), 2.0f);
    EXPECT_FALSE(std::isnan(scaler->transform().localScale().x));
    // The curve's end gives the factor 2, and 3 * 2 = 6.
    EXPECT_FLOAT_EQ(scaler->transform().localScale().x, 6.0f);
}

}  // namespace
}  // namespace Orrivane::UI

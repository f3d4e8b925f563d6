/*
 * Checks the scale worked out from screen and reference size, first as a plain calculation and
 * then on a live canvas, where a scaler's settings show after the next tick.
 */
#include "platform/ui/layout/CanvasScaler.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::CanvasScaler;
using platform::RectTransform;
using platform::Vector2;
using Match = platform::CanvasScaler::ScreenMatchMode;

class CanvasScalerTest : public testing_support::UiFixture {};

TEST_F(CanvasScalerTest, TheScaleBlendsWidthAndHeightOnALogScale) {
    const Vector2 screen(1080, 1920);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(screen, {720, 1280}, Match::MatchWidthOrHeight, 0.0f), 1.5f);
    // A match of 1 takes the height ratio alone, 1920 / 960 = 2, though the width ratio is 1.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(screen, {1080, 960}, Match::MatchWidthOrHeight, 1.0f), 2.0f);
    // Halfway between ratios 1 and 4 on a log scale is 2.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(screen, {1080, 480}, Match::MatchWidthOrHeight, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(screen, {1080, 480}, Match::Expand, 0.0f), 1.0f);
    // Expand takes the smaller of the ratios 1 and 4, Shrink the larger, whatever the match value
    // says.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(screen, {1080, 480}, Match::Shrink, 0.0f), 4.0f);
}

TEST_F(CanvasScalerTest, AReferenceThatIsNotPositiveScalesByOne) {
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor({1080, 1920}, {0, 1280}, Match::MatchWidthOrHeight, 0.0f), 1.0f);
}

TEST_F(CanvasScalerTest, TheCanvasRectangleIsTheScreenInReferenceUnits) {
    auto* scaler = canvas().AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({720, 1280});
    engine().Tick();
    EXPECT_FLOAT_EQ(canvas().GetComponent<platform::Canvas>()->scaleFactor(), 1.5f);
    // The canvas is the screen divided by the scale: 1080 / 1.5 = 720 and 1920 / 1.5 = 1280.
    EXPECT_EQ(RectTransform::Of(canvas()).rect().size(), Vector2(720, 1280));
}

TEST_F(CanvasScalerTest, ABadScaleFactorIsRefusedWithAnError) {
    platform::testing::LogRecorder log;
    auto* canvasComponent = canvas().GetComponent<platform::Canvas>();
    canvasComponent->set_scaleFactor(0.0f);
    // The refused zero leaves the earlier factor in place.
    EXPECT_FLOAT_EQ(canvasComponent->scaleFactor(), 1.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace

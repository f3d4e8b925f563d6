/*
 * Maps points in screen pixels into rectangles that are scaled, turned or collapsed, and checks
 * which points count as inside. The points are written as offsets from 540, 960, the centre of the
 * 1080 x 1920 screen, where the canvas has its middle.
 */
#include "platform/ui/layout/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "platform/ui/layout/CanvasScaler.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::RectTransform;
using platform::RectTransformUtility;
using platform::Vector2;

class RectTransformUtilityTest : public testing_support::UiFixture {};

TEST_F(RectTransformUtilityTest, AScreenPointMapsIntoAScaledCanvasRectangle) {
    auto* scaler = canvas().AddComponent<platform::CanvasScaler>();
    scaler->set_scaleFactor(2.0f);
    engine().Tick();
    // At scale 2 the box's centre lies 200 pixels right of the middle and its half width of 50
    // covers 100 pixels. The offset of 20, -40 pixels therefore maps to 10, -20, and 90 pixels
    // aside is still inside while 110 is not.
    RectTransform& box = RectTransform::Of(Widget("Box", canvas(), {100, 0}, {100, 100}));

    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {540 + 200 + 20, 960 - 40}, local));
    EXPECT_EQ(local, Vector2(10, -20));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {540 + 200 + 90, 960}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {540 + 200 + 110, 960}));
}

TEST_F(RectTransformUtilityTest, ATurnedRectangleContainsWhatLiesInsideItsTurnedShape) {
    RectTransform& bar = RectTransform::Of(Widget("Bar", canvas(), {0, 0}, {400, 20}));
    // After the quarter turn the bar reaches 200 up and down but only 10 to each side, so a point
    // 150 above is inside and one 150 to the right is not.
    bar.transform().set_localEulerAngles({0, 0, 90});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(bar, {540, 960 + 150}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(bar, {540 + 150, 960}));
}

// A window inside an entry that grows in from scale 0 is not there to tap until the entry has a size.
TEST_F(RectTransformUtilityTest, ARectangleShrunkToNothingContainsNoPoint) {
    RectTransform& entry = RectTransform::Of(Widget("Entry", canvas(), {0, 0}, {100, 100}));
    RectTransform& window = RectTransform::Of(Widget("Window", entry.gameObject(), {0, 0}, {180, 180}));
    entry.transform().set_localScale({0, 0, 0});
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(window, {540 + 300, 960}, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(window, {540 + 300, 960}));
    // Even the point on which the window has collapsed is refused, as a scale of 0 can't be undone
    // to find a local point.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(window, {540, 960}));

    entry.transform().set_localScale({1, 1, 1});
    // The window's half width is 90, so 80 aside hits it, though that lies outside the entry's own
    // 50.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(window, {540 + 80, 960}));
}

TEST_F(RectTransformUtilityTest, ARectangleSeenEdgeOnContainsNothing) {
    RectTransform& card = RectTransform::Of(Widget("Card", canvas(), {0, 0}, {100, 100}));
    // Turned a quarter about the vertical axis, the card shows the screen only its edge, so no
    // single local point answers to a pixel.
    card.transform().set_localEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(card, {540, 960}, local));
    EXPECT_FALSE(
        RectTransformUtility::ObjectContainsScreenPoint(*platform::GameObject::Create("Plain"), {0, 0}));
}

}  // namespace

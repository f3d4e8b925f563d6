/*
 * Checks how anchors, pivot, size delta and offsets together give a rectangle its size and place,
 * and how it follows its parent. Most cases put a child into the same 400 x 200 panel at the
 * centre of the canvas, whose edges lie 200 and 100 from its middle, and compare with figures
 * worked out by hand.
 */
#include "platform/ui/layout/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

class RectTransformTest : public testing_support::UiFixture {
protected:
    RectTransform& Panel() { return RectTransform::Of(Widget("Panel", canvas(), {0, 0}, {400, 200})); }
};

TEST_F(RectTransformTest, ARootCanvasCoversTheScreenInScreenPixels) {
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards.
    const auto corners = RectTransform::Of(canvas()).GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));
}

TEST_F(RectTransformTest, StretchedAnchorsTakeTheParentsSpanPlusTheSizeDelta) {
    RectTransform& panel = Panel();
    RectTransform& bar = RectTransform::Of(Widget("Bar", panel.gameObject(), {0, 0}, {0, 0}));
    bar.set_anchorMin({0, 1});
    bar.set_anchorMax({1, 1});
    bar.set_pivot({0.5f, 1});
    // The anchors span the panel's width but no height, so the size is 400 - 20 = 380 by 0 + 50.
    // With the pivot at the top middle, the rectangle runs from -190 to 190 and from -50 to 0.
    bar.set_sizeDelta({-20, 50});
    bar.set_anchoredPosition({0, -10});

    EXPECT_EQ(bar.rect(), Rect(-190, -50, 380, 50));
    const auto corners = bar.GetWorldCorners();
    EXPECT_EQ(corners[1], Vector3(540 - 190, 960 + 100 - 10, 0));
    // Offsets are measured from the anchors: 10 in from the left, and -10 - 50 = -60 for the
    // bottom edge.
    EXPECT_EQ(bar.offsetMin(), Vector2(10, -60));
    EXPECT_EQ(bar.offsetMax(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    RectTransform& panel = Panel();
    RectTransform& title = RectTransform::Of(Widget("Title", panel.gameObject(), {0, 0}, {100, 40}));
    title.set_anchorMin({0.5f, 1});
    title.set_anchorMax({0.5f, 1});
    title.set_anchoredPosition({0, -30});

    panel.set_sizeDelta({400, 600});
    EXPECT_EQ(title.anchoredPosition(), Vector2(0, -30));
    // The panel's top is now 300 above its centre instead of 100, so the title moves from 70 to
    // 300 - 30 = 270.
    EXPECT_EQ(title.transform().localPosition(), Vector3(0, 270, 0));
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    RectTransform& panel = Panel();
    // Only the left edge moves, from -200 to -250, which widens the panel to 450 and leaves the
    // opposite corner alone.
    panel.set_offsetMin({-250, -100});
    EXPECT_EQ(panel.rect().size(), Vector2(450, 200));
    EXPECT_EQ(panel.offsetMax(), Vector2(200, 100));
    panel.set_offsetMax({200, 150});
    EXPECT_EQ(panel.rect().size(), Vector2(450, 250));
    EXPECT_EQ(panel.offsetMin(), Vector2(-250, -100));
}

TEST_F(RectTransformTest, InsetFromTheTopEdgeAnchorsThereAndSizes) {
    RectTransform& panel = Panel();
    RectTransform& row = RectTransform::Of(Widget("Row", panel.gameObject(), {0, 0}, {80, 80}));
    // The row's top comes to 100 - 20 = 80; the test adds the rectangle's upper edge to the
    // position, so the figure holds for any pivot.
    row.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
    EXPECT_EQ(row.anchorMin().y, 1.0f);
    EXPECT_EQ(row.anchorMax().y, 1.0f);
    EXPECT_EQ(row.rect().height, 30.0f);
    // Its top edge lies 20 below the panel's top (100 above the panel's centre).
    EXPECT_FLOAT_EQ(row.transform().localPosition().y + row.rect().yMax(), 80.0f);
}

TEST_F(RectTransformTest, ItIsTheSameObjectsTransformForParentingAndFind) {
    RectTransform& panel = Panel();
    Widget("Child", panel.gameObject(), {0, 0}, {10, 10});
    ASSERT_NE(panel.transform().Find("Child"), nullptr);
    EXPECT_EQ(panel.transform().Find("Child")->gameObject().GetComponent<RectTransform>()->parentRect(),
              &panel);
    EXPECT_EQ(&RectTransform::Of(panel.gameObject()), &panel);
}

}  // namespace

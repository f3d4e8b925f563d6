/*
 * Exercises a vertical scroll view through simulated drags, a bound scrollbar and direct position
 * changes. The fixture builds the view and its content and records each reported position. Since
 * the content is 1000 high in a 400 view, it can travel 600 units, and the expected numbers follow
 * from that: the normalised position is 1 at the top and 0 once the content has moved up by 600.
 * Tests that need exact positions switch inertia off first, as a release would otherwise leave the
 * content coasting.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::RectTransform;
using platform::ScrollRect;
using platform::Vector2;

// A 400 x 400 vertical view over 1000-high content pinned to its top.
class ScrollRectTest : public testing_support::UiFixture {
protected:
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;

    void SetUp() override {
        UiFixture::SetUp();
        view = Add<ScrollRect>("View", canvas(), {0, 0}, {400, 400});
        view->gameObject().AddComponent<platform::RectMask2D>();
        content = &RectTransform::Of(Widget("Content", view->gameObject(), {0, 0}, {0, 1000}));
        // Both anchors sit on the view's top edge and span its width, so the size delta of {0,
        // 1000} means full width and 1000 high. With the pivot on top too, anchored y reads
        // directly as the distance scrolled.
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->set_anchoredPosition({0, 0});
        view->set_content(content);
        view->set_horizontal(false);
        view->onValueChanged().AddListener([this](Vector2 p) { changes.push_back(p); });
    }
    // Presses at the view's centre, drags by `dy` in a few moves and releases.
    void Drag(float dy) {
        const Vector2 start = Screen({0, 0});
        Input::PointerDown(start);
        engine().Tick();
        // A tick after each move lets the view see a gradual drag rather than one jump: 300
        // arrives as 75, 150, 225 and 300. The last move already reaches the release point, so
        // letting go adds no distance.
        for (int step = 1; step <= 4; ++step) {
            Input::PointerMove(start + Vector2(0, dy * static_cast<float>(step) / 4));
            engine().Tick();
        }
        Input::PointerUp(start + Vector2(0, dy));
        engine().Tick();
    }
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndReportsTheNormalisedPosition) {
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
    view->set_inertia(false);
    Drag(300);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    // 300 of the 600 units are scrolled, so 1 - 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.5f);
}

// The shop list's bar: its handle shows the share in sight and where it is, and a press at the bar's
// bottom end scrolls the list to its end.
TEST_F(ScrollRectTest, ABoundScrollbarShowsThePositionAndScrollsTheView) {
    auto* bar = Add<platform::Scrollbar>("Bar", canvas(), {250, 0}, {20, 400});
    bar->set_direction(platform::Scrollbar::Direction::BottomToTop);
    RectTransform& handle = RectTransform::Of(Widget("Handle", bar->gameObject(), {0, 0}, {0, 0}));
    bar->set_handleRect(&handle);
    view->set_verticalScrollbar(bar);
    view->set_inertia(false);
    engine().Tick();
    // The size is the visible share, 400 / 1000. The handle moves within the remaining 0.6, so at
    // value 1 it starts at 1 * 0.6 and ends at 1.
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(handle.anchorMin().y, 0.6f);
    EXPECT_FLOAT_EQ(handle.anchorMax().y, 1.0f);

    Drag(300);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    // The bar spans y -200 to 200, so this is 5 units above its bottom. At value 0.5 the handle
    // covers -80 to 80, so the press lands on the bare track.
    Click(Screen({250, -195}));
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(handle.anchorMin().y, 0.0f);
}

TEST_F(ScrollRectTest, AClampedViewStopsAtTheContentsEdge) {
    view->set_movementType(ScrollRect::MovementType::Clamped);
    view->set_inertia(false);
    Drag(-200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    // The pull asks for 900 but stops at 600, where the content's bottom edge meets the view's.
    Drag(900);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, AnElasticViewSpringsBackAfterAPullPastTheEdge) {
    Drag(-200);
    // No movement type is set, so this is the default: content follows a pull past the edge, but
    // by less than the pointer's 200.
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200);
    engine().RunFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(view->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, AFlingCoastsAndSlowsToAStop) {
    Drag(200);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(view->velocity().y, 0);
    engine().RunFrames(30);
    EXPECT_GT(content->anchoredPosition().y, released);
    engine().RunFrames(600);
    // The speed must reach exactly zero, not just become small, so a settled view can be
    // recognised by comparison.
    EXPECT_EQ(view->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, SettingTheNormalisedPositionMovesTheContent) {
    view->set_verticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 600 = 450.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.25f);
}

}  // namespace

/*
 * Tests a scroll view that comes to rest on an item. MakeView() builds a row of equal items and
 * records index changes and landings; the tests then move the view by code or by a simulated drag
 * and run frames until it settles. Positions are normalized: 0 is the first item at the left edge
 * and 1 the end of the row, so item i lies at i times its width over the content width less the
 * view width. A fast release coasts first, and a glide then takes the view to the nearest item.
 */
#include "framework/ui/scroll/SnapScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/input/Input.h"
#include "platform/ui/widgets/Image.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI {
namespace {

// A view `viewWidth` wide at the screen's middle over a row of `items` items `itemWidth` wide.
class SnapScrollViewTest : public testing_support::UiKitFixture {
protected:
    SnapScrollView* MakeView(float viewWidth, int items, float itemWidth) {
        platform::GameObject& view = Widget("Snap", canvas(), {0, 0}, {viewWidth, 400});
        view.AddComponent<platform::Image>();
        platform::GameObject& content = Widget("Content", view, {0, 0}, {items * itemWidth, 400});
        platform::RectTransform& contentRect = platform::RectTransform::Of(content);
        // Anchor and pivot are both at the left, so an anchored x of 0 puts the first item flush
        // with the view's left edge, which is normalized position 0.
        contentRect.set_anchorMin({0, 0.5f});
        contentRect.set_anchorMax({0, 0.5f});
        contentRect.set_pivot({0, 0.5f});
        contentRect.set_anchoredPosition({0, 0});
        auto* row = content.AddComponent<platform::HorizontalLayoutGroup>();
        // The items keep the width they were made with; if the layout stretched them, the expected
        // positions would no longer hold.
        row->set_childControlWidth(false);
        row->set_childForceExpandWidth(false);
        platform::RectTransform* first = nullptr;
        for (int i = 0; i < items; ++i) {
            platform::RectTransform& item = platform::RectTransform::Of(
                Widget("Item" + std::to_string(i), content, {0, 0}, {itemWidth, 400}));
            first = first != nullptr ? first : &item;
        }
        auto* snap = view.AddComponent<SnapScrollView>();
        snap->set_content(&contentRect);
        snap->set_vertical(false);
        snap->set_movementType(platform::ScrollRect::MovementType::Clamped);
        snap->HLG_Contents = row;
        snap->RTF_Item = first;
        snap->OnChangeItemIndexEvent.AddListener([this](int index) { indexes.push_back(index); });
        snap->OnEndedScrollEvent.AddListener([this] { ++landed; });
        // Content, layout group and first item are set before this, and the item positions are
        // worked out only once the row is complete.
        snap->Init();
        snap->ResetItemNormals();
        return snap;
    }
    // A drag across the view by `dx` pixels in `frames` frames, released at once.
    void Drag(float dx, int frames) {
        platform::Input::PointerDown(Screen({0, 0}));
        engine().Tick();
        for (int i = 1; i <= frames; ++i) {
            // `dx` is a float, so dx * i / frames is not cut to whole pixels, and the last step
            // lands exactly on `dx`.
            platform::Input::PointerMove(Screen({dx * i / frames, 0}));
            engine().Tick();
        }
        // Released where the last move ended, with no pause, so the speed of the drag is still
        // there when the view takes over.
        platform::Input::PointerUp(Screen({dx, 0}));
        engine().Tick();
    }
    std::vector<int> indexes;
    int landed = 0;
};

TEST_F(SnapScrollViewTest, FourViewWideItemsSitAtThirds) {
    SnapScrollView* snap = MakeView(300, 4, 300);
    ASSERT_EQ(snap->TotalItemCount(), 4);
    // The content is 1200 wide in a view of 300, which leaves 900 to scroll; item i sits at 300i /
    // 900.
    const std::vector<float> expected{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(snap->ItemNormals()[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)],
                    1e-6f);
    }
}

TEST_F(SnapScrollViewTest, ContentAsWideAsTheViewHasTheSinglePositionZero) {
    SnapScrollView* snap = MakeView(300, 1, 300);
    // Nothing is left to scroll here, so the general formula would divide by zero; one position at
    // 0 is expected instead.
    EXPECT_EQ(snap->ItemNormals(), std::vector<float>{0.0f});
}

TEST_F(SnapScrollViewTest, AFreeStopGlidesToTheNearestItemTheLowerOneOnATie) {
    SnapScrollView* snap = MakeView(100, 3, 100);
    ASSERT_EQ(snap->ItemNormals(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    snap->GoItemPos(2, true);
    // Exactly halfway between the items at 0 and 0.5, so the tie rule alone decides.
    snap->set_horizontalNormalizedPosition(0.25f);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return landed == 1; })) << "waited for the glide to land";
    EXPECT_EQ(snap->ItemIndex(), 0);
    EXPECT_EQ(snap->horizontalNormalizedPosition(), 0.0f);
    // One event for the jump and one for the landing. The index 0 that the view starts with is not
    // reported.
    EXPECT_EQ(indexes, (std::vector<int>{2, 0}));
}

TEST_F(SnapScrollViewTest, CodeSendsTheViewToAnItemAtOnceOrInAGlide) {
    SnapScrollView* snap = MakeView(300, 4, 300);
    // The item count is one past the last index, and -1 is before the first. Both requests are
    // ignored, with no event.
    snap->GoItemPos(snap->TotalItemCount(), true);
    snap->GoItemPos(-1, false);
    EXPECT_EQ(snap->ItemIndex(), 0);
    EXPECT_TRUE(indexes.empty());
    snap->GoItemPos(2, true);
    EXPECT_NEAR(snap->horizontalNormalizedPosition(), 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(snap->ItemIndex(), 2);
    snap->GoItemPos(1, false);
    engine().RunFrames(7);
    EXPECT_GT(snap->horizontalNormalizedPosition(), 1.0f / 3.0f);
    EXPECT_LT(snap->horizontalNormalizedPosition(), 2.0f / 3.0f);
    // During a glide the index still names the item that was left; it changes when the glide
    // arrives.
    EXPECT_EQ(snap->ItemIndex(), 2);
    ASSERT_TRUE(engine().RunUntil(30, [snap] { return snap->ItemIndex() == 1; })) << "waited for the glide";
    EXPECT_NEAR(snap->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(SnapScrollViewTest, ASlowDragEndsInAGlideToTheNearestItem) {
    SnapScrollView* snap = MakeView(300, 4, 300);
    int began = 0;
    snap->OnBeginScrollEvent.AddListener([&began] { ++began; });
    // Five pixels a frame. Dragging left raises the position, by about 200 / 900 = 0.22, which is
    // nearer to item 1 at 0.33 than to item 0.
    Drag(-200, 40);
    EXPECT_EQ(began, 1);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return landed >= 1; })) << "waited for the glide to land";
    EXPECT_EQ(snap->ItemIndex(), 1);
    EXPECT_NEAR(snap->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(SnapScrollViewTest, AFastDragCoastsBeforeItGlides) {
    SnapScrollView* snap = MakeView(300, 4, 300);
    // Thirty pixels a frame, which leaves the view faster than the snap threshold when the pointer
    // is lifted.
    Drag(-120, 4);
    ASSERT_GT(std::abs(snap->velocity().x), snap->_snapThreshold);
    const float released = snap->horizontalNormalizedPosition();
    engine().Tick();
    EXPECT_GT(snap->horizontalNormalizedPosition(), released);
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(engine().RunUntil(240, [this] { return landed >= 1; })) << "waited for the coast and glide";
    const float at = snap->horizontalNormalizedPosition();
    // Where the coast ends is not fixed, so the position is compared with that of whichever item
    // the view reports.
    EXPECT_NEAR(at, snap->ItemNormals()[static_cast<std::size_t>(snap->ItemIndex())], 1e-5f);
    // The drag alone reaches about 120 / 900 = 0.13, which is nearest to item 0; a higher index
    // shows that the coast counted.
    EXPECT_GT(snap->ItemIndex(), 0);
}

TEST_F(SnapScrollViewTest, WithTheDragLockADragMovesNothing) {
    SnapScrollView* snap = MakeView(300, 4, 300);
    snap->DragLock = true;
    int began = 0;
    snap->OnBeginScrollEvent.AddListener([&began] { ++began; });
    Drag(-200, 10);
    engine().RunFrames(30);
    EXPECT_EQ(snap->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(began, 0);
}

TEST_F(SnapScrollViewTest, WithoutItemPositionsAStopDoesNothing) {
    platform::GameObject& view = Widget("Bare", canvas(), {0, 0}, {300, 400});
    auto* snap = view.AddComponent<SnapScrollView>();
    snap->set_content(&platform::RectTransform::Of(Widget("Content", view, {0, 0}, {900, 400})));
    // No layout group, no first item and no ResetItemNormals() here, so the list of positions
    // stays empty and there is nothing to glide to.
    snap->Init();
    snap->OnEndedScrollEvent.AddListener([this] { ++landed; });
    snap->set_horizontalNormalizedPosition(0.5f);
    engine().RunFrames(30);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(snap->TotalItemCount(), 0);
}

}  // namespace
}  // namespace Orrivane::UI

/*
 * Checks when a rectangle counts as visible in a viewport, and that UICuller turns this into
 * change events. The first test calls the helper directly with placed rectangles. The second lets
 * frames run on a culler whose overrides supply the two rectangles and record the calls, so the
 * test moves the card between frames and compares the history.
 */
#include "framework/ui/culling/UICuller.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/culling/UICullingHelper.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Culling {
namespace {

// A card in a list that records when it comes into and goes out of the list's viewport.
class CardCuller : public UICuller {
public:
    platform::RectTransform* card = nullptr;
    platform::RectTransform* viewport = nullptr;
    std::vector<bool> changes;
    int lateUpdates = 0;

    platform::RectTransform* RTF() const override { return card; }
    platform::RectTransform* Viewport() const override { return viewport; }
    void OnChangeVisible(bool isVisible) override { changes.push_back(isVisible); }
    void OnLateUpdate() override { ++lateUpdates; }
};

class UICullerTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        viewport = &platform::RectTransform::Of(Widget("Viewport", canvas(), {0, 0}, {400, 400}));
        card = &platform::RectTransform::Of(Widget("Card", canvas(), {0, 0}, {100, 100}));
    }
    platform::RectTransform* viewport = nullptr;
    platform::RectTransform* card = nullptr;
};

TEST_F(UICullerTest, VisibilityNeedsAnOverlapWithArea) {
    struct Case {
        platform::Vector2 position;
        platform::Vector2 size;
        bool visible;
    };
    // The viewport reaches 200 from its centre and the card 50. At x 249 the card spans 199 to 299
    // and overlaps by 1; at 250 it starts at 200 and merely touches the edge, which does not
    // count. A card of zero width has no area, so it is hidden even in the middle.
    for (const Case& c :
         {Case{{0, 0}, {100, 100}, true}, Case{{249, 0}, {100, 100}, true}, Case{{250, 0}, {100, 100}, false},
          Case{{0, -250}, {100, 100}, false}, Case{{0, 0}, {0, 100}, false}}) {
        card->set_anchoredPosition(c.position);
        card->set_sizeDelta(c.size);
        EXPECT_EQ(UICullingHelper::CalculateVisibility(card, viewport), c.visible)
            << c.position.x << "," << c.position.y;
    }
    EXPECT_FALSE(UICullingHelper::CalculateVisibility(nullptr, viewport));
    // Starts as true, so the false below can only come from the callback having run with a missing
    // viewport.
    bool heard = true;
    UICullingHelper::CheckVisibility(card, nullptr, [&heard](bool visible) { heard = visible; });
    EXPECT_FALSE(heard);
}

TEST_F(UICullerTest, TheCullerHearsOfEachChangeOnceAndStepsEveryFrame) {
    // The culler sits on the canvas and not on the card; it learns of the card through RTF. Both
    // pointers are set before the first frame evaluates them.
    auto* culler = canvas().AddComponent<CardCuller>();
    culler->card = card;
    culler->viewport = viewport;
    engine().RunFrames(2);
    card->set_anchoredPosition({600, 0});
    engine().RunFrames(2);
    card->set_anchoredPosition({100, 0});
    engine().Tick();
    // The first evaluation counts as a change to visible. At x 600 the card spans 550 to 650 and
    // is out, and at 100 it is back in; frames without a change add nothing.
    EXPECT_EQ(culler->changes, (std::vector<bool>{true, false, true}));
    // Two, two and one frames make five steps, including those in which the card was hidden.
    EXPECT_EQ(culler->lateUpdates, 5);
    EXPECT_TRUE(culler->IsVisible());
}

}  // namespace
}  // namespace Orrivane::UI::Culling

#include "platform/ui/layout/Canvas.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Canvas;

class CanvasTest : public testing_support::UiFixture {};

// A widget belongs to the nearest enabled canvas at or above it; a disabled one is passed over, and a
// nested canvas is no root.
TEST_F(CanvasTest, AWidgetBelongsToTheNearestEnabledCanvasAboveIt) {
    platform::GameObject& panel = Widget("Panel", canvas(), {0, 0}, {100, 100});
    auto* nested = panel.AddComponent<Canvas>();
    platform::GameObject& button = Widget("Button", panel, {0, 0}, {10, 10});
    Canvas* root = canvas().GetComponent<Canvas>();
    EXPECT_EQ(Canvas::Of(button), nested);
    EXPECT_EQ(Canvas::Of(panel), nested);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), root);
    nested->set_enabled(false);
    EXPECT_EQ(Canvas::Of(button), root);
    EXPECT_EQ(Canvas::Of(canvas()), root);
}

// A window made on its own covers the screen as a root canvas; hung in another canvas it takes back the
// size, pivot and scale it was made with, keeps the place it was given there, and covers the screen again
// once it is a root once more.
TEST_F(CanvasTest, AWindowHungInAnotherCanvasTakesBackItsOwnSize) {
    platform::GameObject* window = platform::GameObject::Create("Window");
    platform::RectTransform& rect = platform::RectTransform::Of(*window);
    rect.set_sizeDelta({180, 180});
    rect.set_pivot({0.5f, 0.0f});
    window->AddComponent<platform::Image>();
    auto* own = window->AddComponent<Canvas>();
    window->AddComponent<platform::GraphicRaycaster>();
    ASSERT_EQ(rect.sizeDelta(), platform::Vector2(1080, 1920)) << "a root canvas covers the screen";

    platform::GameObject& entry = Widget("Entry", canvas(), {-300, 400}, {200, 200});
    window->SetActive(false);
    window->transform().SetParent(&entry.transform(), false);
    window->transform().set_localPosition(platform::Vector3(10, 0, 0));
    window->SetActive(true);
    EXPECT_FALSE(own->isRootCanvas());
    EXPECT_EQ(rect.sizeDelta(), platform::Vector2(180, 180));
    EXPECT_EQ(rect.pivot(), platform::Vector2(0.5f, 0.0f));
    EXPECT_EQ(window->transform().localScale(), platform::Vector3::one());
    EXPECT_EQ(window->transform().localPosition(), platform::Vector3(10, 0, 0)) << "the place it was given";
    engine().Tick();
    EXPECT_EQ(rect.sizeDelta(), platform::Vector2(180, 180)) << "still its own size a frame later";
    EXPECT_EQ(platform::GraphicRaycaster::RaycastAll(Screen({0, 0})).size(), 0u)
        << "a tap away from the window misses it";
    EXPECT_FALSE(platform::GraphicRaycaster::RaycastAll(Screen({-290, 490})).empty()) << "a tap on it lands";

    window->transform().SetParent(nullptr, false);
    engine().Tick();
    EXPECT_EQ(rect.sizeDelta(), platform::Vector2(1080, 1920)) << "a root again";
}

}  // namespace

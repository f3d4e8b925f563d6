/*
 * Starts tweens on UI widgets and a mesh renderer, steps a number of frames, then reads the values
 * back from the targets themselves. A tween belongs to the component it was started on: it ends
 * when that component's object is destroyed, and a kill by component finds it.
 */
#include "platform/tween/WidgetTweens.h"

#include <gtest/gtest.h>

#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

using WidgetTweensTest = TweenFixture;

TEST_F(WidgetTweensTest, WidgetValuesReachTheirEndsInTheDuration) {
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<Image>();
    RectTransform& rect = RectTransform::Of(*panel);
    image->set_color(Color(1.0f, 0.5f, 0.25f, 1.0f));
    image->set_fillAmount(0.0f);

    WidgetTweens::DOFade(*group, 0.0f, 0.5f);
    WidgetTweens::DOFade(*image, 0.2f, 0.5f);
    WidgetTweens::DOFillAmount(*image, 0.75f, 0.5f);
    WidgetTweens::DOAnchorPos(rect, {100.0f, -40.0f}, 0.5f);
    // The checks lie on both sides of the 0.5 s duration: after 15 frames the group's fade must
    // not have arrived, after 35 in all it must have. A tween that jumps straight to its end fails
    // the first one.
    Frames(15);
    EXPECT_GT(group->alpha(), 0.0f) << "still on its way at a half";
    Frames(20);

    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.2f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f) << "a fade keeps the colour";
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100.0f, -40.0f));
}

TEST_F(WidgetTweensTest, AMaterialColourTweensOnTheRenderersOwnInstance) {
    auto* renderer = GameObject::Create("ride")->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    renderer->set_sharedMaterial(shared);
    WidgetTweens::DOColor(*renderer, Color::red(), 0.25f, "_EmissionColor");
    Frames(20);
    EXPECT_EQ(renderer->material()->GetColor("_EmissionColor"), Color::red());
    // Red on the renderer alone would not tell its own instance from the shared material; a tween
    // writing into the shared one would fail here.
    EXPECT_NE(shared->GetColor("_EmissionColor"), Color::red()) << "the shared material stays as it was";
}

TEST_F(WidgetTweensTest, ATweenEndsQuietlyWithItsWidgetAndKillByWidgetFindsIt) {
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    bool completed = false;
    Tween fade = WidgetTweens::DOFade(*group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(5);
    Object::Destroy(panel);
    // 75 frames in all outlast the 1 s duration, so a fade that survived its group would have
    // completed by now.
    Frames(70);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);

    auto* other = GameObject::Create("other")->AddComponent<Image>();
    WidgetTweens::DOColor(*other, Color::black(), 1.0f);
    EXPECT_EQ(Tweens::Kill(*other), 1);
}

}  // namespace
}  // namespace platform

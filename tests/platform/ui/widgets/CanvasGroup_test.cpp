/*
 * Nests canvas groups and checks how their alpha and interactable settings combine for the widgets
 * below them. The result is asked for right after each change, without running a frame.
 */
#include "platform/ui/widgets/CanvasGroup.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::CanvasGroup;
using platform::GameObject;

class CanvasGroupTest : public testing_support::UiFixture {};

TEST_F(CanvasGroupTest, AlphaLandsOnTheWidgetsBelowTheGroupOnly) {
    GameObject& popup = Widget("Popup", canvas(), {0, 0}, {500, 500});
    auto* outer = popup.AddComponent<CanvasGroup>();
    outer->set_alpha(0.5f);
    GameObject& inner = Widget("Inner", popup, {0, 0}, {100, 100});
    inner.AddComponent<CanvasGroup>()->set_alpha(0.5f);
    auto* icon = Widget("Icon", inner, {0, 0}, {10, 10}).AddComponent<platform::Image>();
    icon->set_color({1, 1, 1, 0.8f});
    auto* beside = Widget("Beside", canvas(), {0, 0}, {10, 10}).AddComponent<platform::Image>();

    // The icon's own 0.8 is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. The image beside the
    // popup has no group above it.
    EXPECT_FLOAT_EQ(icon->effectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(beside->effectiveAlpha(), 1.0f);

    // Alpha is held to at most 1, so 3 becomes 1. With the outer group then disabled, the inner
    // one alone counts: 0.8 * 0.5 = 0.4.
    outer->set_alpha(3.0f);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);
    outer->set_enabled(false);
    EXPECT_FLOAT_EQ(icon->effectiveAlpha(), 0.4f);
}

TEST_F(CanvasGroupTest, AGroupThatIgnoresItsParentsStopsTheCombination) {
    GameObject& popup = Widget("Popup", canvas(), {0, 0}, {500, 500});
    auto* outer = popup.AddComponent<CanvasGroup>();
    outer->set_alpha(0.25f);
    outer->set_interactable(false);
    GameObject& inner = Widget("Inner", popup, {0, 0}, {100, 100});
    inner.AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);

    const CanvasGroup::State state = CanvasGroup::Combined(inner);
    EXPECT_FLOAT_EQ(state.alpha, 1.0f);
    EXPECT_TRUE(state.interactable);
    // The popup's own group counts for the popup itself, while the inner object starts afresh.
    EXPECT_FALSE(CanvasGroup::Combined(popup).interactable);
}

}  // namespace

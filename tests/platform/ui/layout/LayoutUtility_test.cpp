#include "platform/ui/layout/LayoutUtility.h"

#include <gtest/gtest.h>

#include "platform/ui/layout/LayoutElement.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::LayoutElement;
using platform::LayoutUtility;

using LayoutUtilityTest = testing_support::UiFixture;

// The three sizes asked at once are those asked one by one: the largest say of the live elements, no say
// below zero, the preferred size never under the least, a disabled element unheard.
TEST_F(LayoutUtilityTest, SizesAskedAtOnceAreThoseAskedOneByOne) {
    GameObject& item = Widget("Item", canvas(), {0, 0}, {40, 30});
    auto* first = item.AddComponent<LayoutElement>();
    first->set_minWidth(20);
    first->set_preferredWidth(10);
    first->set_flexibleHeight(2);
    auto* second = item.AddComponent<LayoutElement>();
    second->set_minWidth(25);
    second->set_preferredHeight(70);
    second->set_flexibleWidth(3);
    auto* off = item.AddComponent<LayoutElement>();
    off->set_minWidth(500);
    off->set_preferredHeight(500);
    off->set_enabled(false);
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(item, axis);
        EXPECT_EQ(sizes.min, LayoutUtility::GetMinSize(item, axis)) << axis;
        EXPECT_EQ(sizes.preferred, LayoutUtility::GetPreferredSize(item, axis)) << axis;
        EXPECT_EQ(sizes.flexible, LayoutUtility::GetFlexibleSize(item, axis)) << axis;
    }
    const LayoutUtility::Sizes across = LayoutUtility::GetSizes(item, 0);
    EXPECT_EQ(across.min, 25.0f);
    EXPECT_EQ(across.preferred, 25.0f);
    EXPECT_EQ(across.flexible, 3.0f);
    const LayoutUtility::Sizes down = LayoutUtility::GetSizes(item, 1);
    EXPECT_EQ(down.preferred, 70.0f);
    EXPECT_EQ(down.flexible, 2.0f);
}

}  // namespace

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::LayoutRebuilder;
using platform::RectTransform;
using platform::Vector2;

class LayoutGroupTest : public testing_support::UiFixture {
protected:
    // The child's rectangle in its parent's space: left, top (y up, from the parent's centre), width, height.
    static platform::Rect InParent(const GameObject& child) {
        const RectTransform& rect = *child.GetComponent<RectTransform>();
        const platform::Vector3 at = child.transform().localPosition();
        return platform::Rect(at.x + rect.rect().xMin(), at.y + rect.rect().yMax(), rect.rect().width,
                              rect.rect().height);
    }
};

TEST_F(LayoutGroupTest, AColumnPlacesItsChildrenAfterARebuild) {
    GameObject& list = Widget("List", canvas(), {0, 0}, {300, 600});
    auto* column = list.AddComponent<platform::VerticalLayoutGroup>();
    column->set_padding({10, 10, 20, 0});
    column->set_spacing(5);
    column->set_childControlHeight(false);
    column->set_childForceExpandHeight(false);
    GameObject& a = Widget("A", list, {0, 0}, {50, 100});
    GameObject& b = Widget("B", list, {0, 0}, {50, 40});
    GameObject& hidden = Widget("Hidden", list, {0, 0}, {50, 1000});
    hidden.SetActive(false);
    GameObject& c = Widget("C", list, {0, 0}, {50, 60});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetComponent<RectTransform>());

    // The column's top edge is at y = 300; children fill the width inside the padding.
    EXPECT_EQ(InParent(a), platform::Rect(-140, 280, 280, 100));
    EXPECT_EQ(InParent(b), platform::Rect(-140, 175, 280, 40));
    EXPECT_EQ(InParent(c), platform::Rect(-140, 130, 280, 60));
    EXPECT_FLOAT_EQ(column->preferredHeight(), 20 + 100 + 5 + 40 + 5 + 60);
}

TEST_F(LayoutGroupTest, ARowSpreadsSpareWidthOverFlexibleChildren) {
    GameObject& row = Widget("Row", canvas(), {0, 0}, {600, 100});
    auto* group = row.AddComponent<platform::HorizontalLayoutGroup>();
    group->set_childForceExpandWidth(false);
    GameObject& fixed = Widget("Fixed", row, {0, 0}, {0, 0});
    fixed.AddComponent<platform::LayoutElement>()->set_preferredWidth(100);
    GameObject& wide = Widget("Wide", row, {0, 0}, {0, 0});
    auto* element = wide.AddComponent<platform::LayoutElement>();
    element->set_preferredWidth(100);
    element->set_flexibleWidth(1);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetComponent<RectTransform>());
    EXPECT_EQ(InParent(fixed), platform::Rect(-300, 50, 100, 100));
    EXPECT_EQ(InParent(wide), platform::Rect(-200, 50, 500, 100));
}

TEST_F(LayoutGroupTest, ChildrenWithoutFlexibilitySitByTheAlignment) {
    GameObject& row = Widget("Row", canvas(), {0, 0}, {600, 100});
    auto* group = row.AddComponent<platform::HorizontalLayoutGroup>();
    group->set_childForceExpandWidth(false);
    group->set_childControlWidth(false);
    group->set_childAlignment(platform::TextAnchor::MiddleRight);
    GameObject& only = Widget("Only", row, {0, 0}, {100, 100});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetComponent<RectTransform>());
    EXPECT_EQ(InParent(only), platform::Rect(200, 50, 100, 100));
}

TEST_F(LayoutGroupTest, AFitterSizesTheContentToItsColumnAndLayoutsRebuildEachFrame) {
    GameObject& content = Widget("Content", canvas(), {0, 0}, {300, 0});
    auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
    column->set_childForceExpandHeight(false);
    content.AddComponent<platform::ContentSizeFitter>()->set_verticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        Widget("Item", content, {0, 0}, {0, 0})
            .AddComponent<platform::LayoutElement>()
            ->set_preferredHeight(80);
    }

    engine().Tick();
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->rect().height, 240);

    Widget("Late", content, {0, 0}, {0, 0}).AddComponent<platform::LayoutElement>()->set_preferredHeight(80);
    engine().Tick();
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->rect().height, 320);
}

TEST_F(LayoutGroupTest, AnIgnoredChildKeepsItsPlace) {
    GameObject& list = Widget("List", canvas(), {0, 0}, {300, 600});
    list.AddComponent<platform::VerticalLayoutGroup>();
    GameObject& badge = Widget("Badge", list, {120, 250}, {30, 30});
    badge.AddComponent<platform::LayoutElement>()->set_ignoreLayout(true);
    Widget("Row", list, {0, 0}, {0, 0});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetComponent<RectTransform>());
    EXPECT_EQ(badge.GetComponent<RectTransform>()->anchoredPosition(), Vector2(120, 250));
}

}  // namespace

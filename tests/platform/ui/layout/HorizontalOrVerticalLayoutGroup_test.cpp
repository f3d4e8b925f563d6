/*
 * Builds rows and columns of widgets, runs a layout rebuild and compares the children's rectangles
 * with positions worked out by hand. The rebuild is either forced from the root of the layout or
 * left to the engine's tick. A group reads its children's own or preferred sizes, shares out the
 * space by its control and expand flags, and writes the rectangles back; the checks read them in
 * the parent's space, with the origin at its centre.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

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
        // The local position is where the child's pivot sits, and rect() is measured from that
        // pivot, so adding the two gives the edges. A child of 280 x 100 with a centred pivot at
        // (0, 230) comes out as left -140, top 280. The child must have a RectTransform, as the
        // pointer is not checked.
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
    // With height neither controlled nor expanded the children keep their own 100, 40 and 60.
    // Width stays at the group's defaults, which stretch each child from 50 to 280.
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
    // A's top is 300 less the padding of 20; B starts below A and a gap, 280 - 100 - 5 = 175, and
    // C at 175 - 40 - 5 = 130. The inactive child takes neither height nor a gap.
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
    // The only flexible child, so it gets all the spare width: 600 - 100 - 100 = 400 on top of its
    // preferred 100.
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
    // The child keeps its width of 100, and the 500 left over all goes before it: -300 + 500 =
    // 200.
    EXPECT_EQ(InParent(only), platform::Rect(200, 50, 100, 100));
}

TEST_F(LayoutGroupTest, AFitterSizesTheContentToItsColumnAndLayoutsRebuildEachFrame) {
    GameObject& content = Widget("Content", canvas(), {0, 0}, {300, 0});
    auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
    column->set_childForceExpandHeight(false);
    // The fitter takes the height from the column on the same object, so the content grows from 0
    // to the sum of its items, 3 x 80 = 240.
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
    // No rebuild is asked for here; the tick alone has to notice the new child.
    engine().Tick();
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->rect().height, 320);
}

TEST_F(LayoutGroupTest, AnIgnoredChildKeepsItsPlace) {
    GameObject& list = Widget("List", canvas(), {0, 0}, {300, 600});
    list.AddComponent<platform::VerticalLayoutGroup>();
    GameObject& badge = Widget("Badge", list, {120, 250}, {30, 30});
    badge.AddComponent<platform::LayoutElement>()->set_ignoreLayout(true);
    // An ordinary child, so that the column has something to place while it leaves the badge
    // alone.
    Widget("Row", list, {0, 0}, {0, 0});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetComponent<RectTransform>());
    EXPECT_EQ(badge.GetComponent<RectTransform>()->anchoredPosition(), Vector2(120, 250));
}

// Rows in a column, one placing its children last first: every rebuild places them alike, and the
// reversed order stays with its own row.
TEST_F(LayoutGroupTest, NestedRowsArePlacedAlikeAtEveryRebuild) {
    GameObject& list = Widget("List", canvas(), {0, 0}, {300, 600});
    auto* column = list.AddComponent<platform::VerticalLayoutGroup>();
    column->set_childControlHeight(false);
    column->set_childForceExpandHeight(false);
    std::vector<GameObject*> rows;
    std::vector<GameObject*> cells;
    // The cells are stored in creation order, three to a row: 0 to 2 belong to the reversed row, 3
    // to 5 to the plain one.
    for (const bool reversed : {true, false}) {
        GameObject& row = Widget("Row", list, {0, 0}, {0, 50});
        rows.push_back(&row);
        auto* group = row.AddComponent<platform::HorizontalLayoutGroup>();
        group->set_spacing(10);
        group->set_childControlWidth(false);
        group->set_childForceExpandWidth(false);
        group->set_reverseArrangement(reversed);
        for (const float width : {80.0f, 60.0f, 40.0f}) {
            cells.push_back(&Widget("Cell", row, {0, 0}, {width, 0}));
        }
    }

    // The second round starts from the positions the first one left, so a rebuild that depended on
    // them, or turned the order round again, would show up here.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetComponent<RectTransform>());
        EXPECT_EQ(InParent(*rows[0]), platform::Rect(-150, 300, 300, 50)) << rebuild;
        EXPECT_EQ(InParent(*rows[1]), platform::Rect(-150, 250, 300, 50)) << rebuild;
        // Reversed, the last cell comes first: 40 wide at -150, then 60 at -150 + 40 + 10 = -100,
        // then 80 at -100 + 60 + 10 = -30.
        EXPECT_EQ(InParent(*cells[0]), platform::Rect(-30, 25, 80, 50)) << rebuild;
        EXPECT_EQ(InParent(*cells[1]), platform::Rect(-100, 25, 60, 50)) << rebuild;
        EXPECT_EQ(InParent(*cells[2]), platform::Rect(-150, 25, 40, 50)) << rebuild;
        // In plain order the same widths give -150, then -150 + 80 + 10 = -60, then -60 + 60 + 10
        // = 10. The cells were made with no height and fill the row's 50.
        EXPECT_EQ(InParent(*cells[3]), platform::Rect(-150, 25, 80, 50)) << rebuild;
        EXPECT_EQ(InParent(*cells[4]), platform::Rect(-60, 25, 60, 50)) << rebuild;
        EXPECT_EQ(InParent(*cells[5]), platform::Rect(10, 25, 40, 50)) << rebuild;
    }
}

}  // namespace

/*
 * Runs whole frames over a small list of widgets and checks when its layout is worked out again
 * and when the rebuilder passes it over. The fixture builds the tree, the tests run two frames to
 * let it settle, and Geometry then turns the tree into plain numbers that can be compared before
 * and after a change. The rebuilder's counters and its check switch are static, so they are shared
 * by the tests: the switch is put back around each test.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutSnapshot.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::LayoutRebuilder;
using platform::RectTransform;

// A column of two items and a row holding a label and a tail.
class LayoutRebuilderTest : public testing_support::UiFixture {
public:
    // Public because the changes listed below are lambdas outside the class, and one of them adds
    // an item through it. It hangs the item under list_, so SetUp must have made the list first.
    GameObject& Item(const std::string& name, float height) {
        GameObject& item = Widget(name, *list_, {0, 0}, {0, 0});
        item.AddComponent<platform::LayoutElement>()->set_preferredHeight(height);
        return item;
    }

protected:
    // The items ask for heights of 100, 40 and 60 with two gaps of 5 between them, 210 in all,
    // well within the list's 600, so a change of one height or of the spacing has room to show.
    void SetUp() override {
        UiFixture::SetUp();
        list_ = &Widget("List", canvas(), {0, 0}, {300, 600});
        column_ = list_->AddComponent<platform::VerticalLayoutGroup>();
        column_->set_spacing(5);
        column_->set_childForceExpandHeight(false);
        a_ = &Item("A", 100);
        b_ = &Item("B", 40);
        GameObject& row = Item("Row", 60);
        row.AddComponent<platform::HorizontalLayoutGroup>()->set_childForceExpandWidth(false);
        label_ = Widget("Label", row, {0, 0}, {0, 0}).AddComponent<platform::TextMeshProUGUI>();
        // A short text to begin with, so that a longer one or a larger font changes the width the
        // label asks for in the row it shares with the tail.
        label_->set_text("ab");
        Widget("Tail", row, {0, 0}, {0, 0}).AddComponent<platform::LayoutElement>()->set_preferredWidth(50);
        LayoutRebuilder::CheckPassedOverTrees(false);
    }
    void TearDown() override {
        // The last test turns the check on; as the switch is static, it would otherwise stay on
        // for whatever runs next.
        LayoutRebuilder::CheckPassedOverTrees(false);
        UiFixture::TearDown();
    }

    // Every rectangle's size and place in the list.
    std::vector<float> Geometry() const {
        // Six numbers for each rectangle, in the order in which the tree is walked, so an added
        // item makes the result longer and a reordered one changes its sequence.
        std::vector<float> values;
        for (const RectTransform* rect : list_->GetComponentsInChildren<RectTransform>(true)) {
            const platform::Rect area = rect->rect();
            // The position is relative to the rectangle's own parent: a label shifting within its
            // row shows here, while a row that moves as a whole changes only its own numbers.
            const platform::Vector3 at = rect->transform().localPosition();
            values.insert(values.end(), {area.x, area.y, area.width, area.height, at.x, at.y});
        }
        return values;
    }

    GameObject* list_ = nullptr;
    platform::VerticalLayoutGroup* column_ = nullptr;
    GameObject* a_ = nullptr;
    GameObject* b_ = nullptr;
    platform::TextMeshProUGUI* label_ = nullptr;
};

TEST_F(LayoutRebuilderTest, ASettledTreeIsPassedOverEachFrame) {
    engine().Tick();
    engine().Tick();
    const std::vector<float> settled = Geometry();
    // Read after the tree has settled and compared as a difference, since frames before this point
    // may have counted too. Three more frames must add exactly 3, one for each frame.
    const int before = LayoutRebuilder::passedOverTrees();

    for (int frame = 0; frame < 3; ++frame) {
        engine().Tick();
    }

    EXPECT_EQ(LayoutRebuilder::passedOverTrees(), before + 3);
    EXPECT_EQ(Geometry(), settled);
}

// One change to try: the name labels a failure, and apply gets the test, item A, item B, the label
// and the column as arguments, because a lambda outside the class can't reach the protected
// fields.
struct Change {
    const char* name;
    std::function<void(LayoutRebuilderTest&, GameObject&, GameObject&, platform::TextMeshProUGUI&,
                       platform::VerticalLayoutGroup&)>
        apply;
};

// Each change of what the layout follows is laid out at the next frame, as a full rebuild lays it out.
TEST_F(LayoutRebuilderTest, EachChangeIsLaidOutAtTheNextFrame) {
    const std::vector<Change> changes = {
        {"a preferred height",
         [](auto&, GameObject& a, auto&, auto&, auto&) {
             a.GetComponent<platform::LayoutElement>()->set_preferredHeight(150);
         }},
        {"an element disabled", [](auto&, GameObject& a, auto&, auto&,
                                   auto&) { a.GetComponent<platform::LayoutElement>()->set_enabled(false); }},
        {"an item deactivated", [](auto&, auto&, GameObject& b, auto&, auto&) { b.SetActive(false); }},
        {"an item added", [](LayoutRebuilderTest& test, auto&, auto&, auto&, auto&) { test.Item("C", 70); }},
        {"items reordered",
         [](auto&, auto&, GameObject& b, auto&, auto&) { b.transform().SetAsFirstSibling(); }},
        {"the spacing",
         [](auto&, auto&, auto&, auto&, platform::VerticalLayoutGroup& column) { column.set_spacing(20); }},
        {"a label's text", [](auto&, auto&, auto&, platform::TextMeshProUGUI& label,
                              auto&) { label.set_text("a label much longer"); }},
        {"a label's size",
         [](auto&, auto&, auto&, platform::TextMeshProUGUI& label, auto&) { label.set_fontSize(60); }},
        {"an ignored item", [](auto&, GameObject& a, auto&, auto&,
                               auto&) { a.GetComponent<platform::LayoutElement>()->set_ignoreLayout(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change needs a fresh tree, so the fixture is taken down and set up by hand. The
        // calls stay paired: the framework's own SetUp comes before the first pass and its
        // TearDown after the last. SetUp assigns the item pointers anew, so they are read only
        // after it.
        TearDown();
        SetUp();
        engine().Tick();
        engine().Tick();
        const std::vector<float> settled = Geometry();

        change.apply(*this, *a_, *b_, *label_, *column_);
        engine().Tick();
        const std::vector<float> framed = Geometry();
        // The frame's result is already copied into framed, so this full rebuild serves as the
        // yardstick: had the frame left something out of date, the rebuild would move it and the
        // last comparison would fail.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*list_->GetComponent<RectTransform>());

        // Guards the comparison after it, which a change without effect would pass as well.
        EXPECT_NE(framed, settled);
        EXPECT_EQ(framed, Geometry());
    }
}

// Sizes its own object to a width the tree does not hold; it says so only while `tells` is set.
class HiddenWidth : public platform::Behaviour, public platform::ILayoutController {
public:
    // A plain field: writing to it tells nobody, so only a rebuild that happens anyway can pick up
    // the new value.
    float width = 100.0f;
    bool tells = true;
    void SetLayoutHorizontal() override {
        RectTransform::Of(gameObject()).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    }
    void SetLayoutVertical() override {}
    bool isSelfController() const override { return true; }
    // Calling the base version is how this controller admits that it can't name what it follows,
    // which keeps its tree from being passed over. Without the call nothing in the snapshot hints
    // at the width.
    void AddSettings(platform::LayoutSnapshot& into) const override {
        if (tells) {
            ILayoutController::AddSettings(into);
        }
    }
    // The same snapshot is handed in on every frame, so it has to be a field that outlives the
    // call.
    void LateUpdate() override { LayoutRebuilder::RebuildIfRoot(*this, settled_); }

private:
    platform::LayoutSnapshot settled_;
};

// A controller that cannot say what it follows has its tree rebuilt every frame; one that keeps a
// change from its tree is caught by the check, which rebuilds the tree passed over all the same.
TEST_F(LayoutRebuilderTest, AControllerThatCannotSayIsRebuiltAndOneThatHidesIsCaught) {
    auto* sized = Widget("Sized", canvas(), {0, 0}, {10, 10}).AddComponent<HiddenWidth>();
    const RectTransform& rect = *sized->GetComponent<RectTransform>();
    engine().Tick();
    engine().Tick();
    // Nothing announces the new width; it is applied at the next frame because the controller
    // still admits that it can't say.
    sized->width = 140.0f;
    engine().Tick();
    EXPECT_EQ(rect.rect().width, 140.0f);

    LayoutRebuilder::CheckPassedOverTrees(true);
    sized->tells = false;
    // The width stays at 140 during these two frames, so the check finds nothing that moved and
    // the count remains 0.
    engine().Tick();
    engine().Tick();
    EXPECT_EQ(LayoutRebuilder::passedOverTreesThatMoved(), 0);
    // Now the change is hidden from the snapshot: the tree counts as passed over, yet the check's
    // rebuild takes it from 140 to 180, which is the one move counted.
    sized->width = 180.0f;
    engine().Tick();
    EXPECT_EQ(LayoutRebuilder::passedOverTreesThatMoved(), 1);
    EXPECT_EQ(rect.rect().width, 180.0f);
}

}  // namespace

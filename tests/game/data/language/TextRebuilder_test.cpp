/*
 * Checks that a forced layout rebuild resizes self-fitting labels at once, for a single label or
 * for the active labels under a root. A label starts in a 10 by 10 box, gets a text and is
 * rebuilt, and its width is then compared with the width its text prefers. The resize call of
 * LanguageManager is held to the same result.
 */
#include "game/data/language/TextRebuilder.h"

#include <gtest/gtest.h>

#include "game/data/language/LanguageManager.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::ContentSizeFitter;
using platform::GameObject;
using platform::TextMeshProUGUI;

// Labels that size themselves to their text. Nothing ticks the engine here, so only a forced rebuild
// changes a box before the next frame.
class TextRebuilderTest : public testing_support::UiFixture {
protected:
    TextMeshProUGUI& FittedLabel(const std::string& name, GameObject& parent) {
        GameObject& object = Widget(name, parent, {0, 0}, {10, 10});
        auto* label = object.AddComponent<TextMeshProUGUI>();
        // Without wrapping the text stays on one line, so a longer text has to prefer a wider box.
        label->set_enableWordWrapping(false);
        auto* fitter = object.AddComponent<ContentSizeFitter>();
        fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
        return *label;
    }
    static float Width(TextMeshProUGUI& label) { return label.rectTransform().rect().width; }
};

TEST_F(TextRebuilderTest, ALabelFitsItsNewTextAtOnce) {
    TextMeshProUGUI& label = FittedLabel("Price", canvas());
    label.SetText("1,000");
    // The new text alone leaves the box at its starting width, so the change below is the
    // rebuild's work.
    EXPECT_FLOAT_EQ(Width(label), 10);
    TextRebuilder::TextRebuild(label);
    const float shortWidth = Width(label);
    EXPECT_FLOAT_EQ(shortWidth, label.preferredWidth());

    label.SetText("1,000,000 pass tickets");
    LanguageManager::ResizeTextContent(label);
    EXPECT_FLOAT_EQ(Width(label), label.preferredWidth());
    // Guards against a box and a preferred width that agree only because neither followed the new
    // text.
    EXPECT_GT(Width(label), shortWidth);
}

TEST_F(TextRebuilderTest, ARootRebuildReachesEveryActiveLabelUnderIt) {
    GameObject& popup = Widget("Popup", canvas(), {0, 0}, {600, 400});
    GameObject& row = Widget("Row", popup, {0, 0}, {600, 100});
    TextMeshProUGUI& title = FittedLabel("Title", popup);
    TextMeshProUGUI& nested = FittedLabel("Nested", row);
    TextMeshProUGUI& hidden = FittedLabel("Hidden", row);
    // Switched off before the texts are set and the root is rebuilt, so its box is expected to
    // keep the starting width of 10.
    hidden.gameObject().SetActive(false);
    for (TextMeshProUGUI* label : {&title, &nested, &hidden}) {
        label->SetText("Speed up every worker");
    }

    // Title is a direct child of the popup and Nested sits one level deeper in Row, so the rebuild
    // has to go down the whole tree.
    TextRebuilder::LayoutRootRebuild(*popup.GetComponent<platform::RectTransform>());

    EXPECT_FLOAT_EQ(Width(title), title.preferredWidth());
    EXPECT_FLOAT_EQ(Width(nested), nested.preferredWidth());
    EXPECT_GT(Width(nested), 10);
    EXPECT_FLOAT_EQ(Width(hidden), 10);
}

}  // namespace

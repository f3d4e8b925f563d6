/*
 * Checks a button component that opens a web page when its own button is clicked. The view is
 * built from a template with the address and the button reference filled in, and the outcome is
 * read from the journal, where opening a page leaves an "application" entry.
 */
#include "framework/ui/widgets/SimpleOpenURLBtn.h"

#include <gtest/gtest.h>

#include "platform/core/storage/Journal.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UIv2 {
namespace {

class SimpleOpenURLBtnTest : public testing_support::UiKitFixture {
protected:
    // A link button for `url` at the middle of the screen.
    void MakeLink(const std::string& url) {
        // The address is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes.
        WriteAsset("Resources/Views/Link.json",
                   R"({"object": {"id": 1, "name": "Link", "components": [
                       {"type": "platform.RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "platform.Image"},
                       {"id": 2, "type": "platform.Button"},
                       {"type": "Orrivane.UIv2.SimpleOpenURLBtn", "fields": {"_url": ")" +
                       url + R"(", "_button": {"ref": 2}}}]}})");
        ASSERT_NE(Place("Views/Link"), nullptr);
    }
};

TEST_F(SimpleOpenURLBtnTest, AClickOpensThePageInTheBrowser) {
    MakeLink("https://example.org/jubilora");
    Click(Screen({0, 0}));
    const auto opened = platform::Journal::EntriesFor("application");
    // The assertion stops the test before the next line could index an empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["details"]["url"], "https://example.org/jubilora");
}

TEST_F(SimpleOpenURLBtnTest, WithoutAnAddressOrFromAnotherButtonNothingOpens) {
    MakeLink("");
    Click(Screen({0, 0}));
    auto* link = platform::Object::FindObjectOfType<SimpleOpenURLBtn>();
    // With an address now set, the foreign button passed to the handler is what has to prevent the
    // opening.
    link->_url = "https://example.org";
    auto* other = platform::GameObject::Create("Other")->AddComponent<platform::Button>();
    link->OnClickButton_OpenUrlEvent(*other);
    EXPECT_TRUE(platform::Journal::EntriesFor("application").empty());
}

}  // namespace
}  // namespace Orrivane::UIv2

/*
 * Checks that the interface component types can be made by name, first through a scene written as
 * JSON and then by asking the registry for each name directly. The fixture registers the types in
 * its SetUp, which has to come before the scene load and the lookups.
 */
#include "platform/ui/UiTypes.h"

#include <gtest/gtest.h>

#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;

class UiTypesTest : public testing_support::UiFixture {};

TEST_F(UiTypesTest, AButtonFromASceneFileClosesAPopupThroughItsBoundListener) {
    // The popup's anchors stretch it over the whole canvas, and Close hangs from its top right
    // corner, 100 x 100 with its centre 60 units in from both edges. The listener names its target
    // by id: ref 10 is the popup, so the press calls SetActive(false) on it.
    WriteAsset("Scenes/Shop.json", R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "platform.EventSystem"}]},
      {"name": "Hud", "components": [{"type": "platform.RectTransform"}, {"type": "platform.Canvas"},
                                     {"type": "platform.GraphicRaycaster"}],
       "children": [
         {"id": 10, "name": "Popup", "components": [
            {"type": "platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "platform.CanvasGroup", "fields": {"alpha": 0.5}}],
          "children": [
            {"name": "Close", "components": [
               {"type": "platform.RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                             "sizeDelta": [100, 100], "anchoredPosition": [-60, -60]}},
               {"type": "platform.Image"},
               {"type": "platform.Button", "fields": {"onClick": {"listeners": [
                  {"target": {"ref": 10}, "method": "SetActive", "argument": false}]}}}]}]}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Shop"));
    engine().Tick();
    // Taken while the popup is still active, so the last check can read the object directly
    // without looking up an inactive one by name.
    const platform::Ref<GameObject> popup(GameObject::Find("Popup"));
    ASSERT_TRUE(popup);

    Click({1080 - 60, 1920 - 60});
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UiTypesTest, EveryComponentTypeIsRegisteredByItsFileName) {
    // These are the strings scene files write as "type", as the scene above does; renaming one
    // would stop existing scenes from finding their component. A failure prints the name that was
    // not found.
    for (const char* name : {"platform.RectTransform",
                             "platform.Canvas",
                             "platform.CanvasScaler",
                             "platform.GraphicRaycaster",
                             "platform.CanvasGroup",
                             "platform.Image",
                             "platform.RawImage",
                             "platform.TextMeshProUGUI",
                             "platform.Button",
                             "platform.Toggle",
                             "platform.Slider",
                             "platform.InputField",
                             "platform.Dropdown",
                             "platform.ScrollRect",
                             "platform.HorizontalLayoutGroup",
                             "platform.VerticalLayoutGroup",
                             "platform.LayoutElement",
                             "platform.ContentSizeFitter",
                             "platform.Mask",
                             "platform.RectMask2D",
                             "platform.EventSystem"}) {
        EXPECT_NE(platform::TypeRegistry::CreateComponent(name), nullptr) << name;
    }
}

}  // namespace

/*
 * Writes the JSON templates from which the cheat overlay, its tabs and its rows are built, and
 * gives tests short ways to reach the rows on screen. The templates are written in SetUp, before a
 * test creates a registry. Inside a template, a field holding a ref points to the object with that
 * id, so the ids in the field text and in the child list must agree. WriteRow supplies the parts
 * common to the rows, and Control builds the JSON for a single child.
 */
#pragma once

#include <string>

#include "platform/ui/widgets/Button.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace testing_support {

// The cheat panel's templates: the overlay (tab and row containers, close button), the tab, and the five
// rows, each with its name, a description behind two info buttons and its control.
class CheatFixture : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        WriteAsset("Resources/CheatView.json", R"({"object": {"id": 1, "name": "CheatView", "components": [
            {"type": "platform.RectTransform"}, {"id": 2, "type": "platform.CanvasGroup"},
            {"type": "Orrivane.Util.CheatView", "fields": {"_panelGroup": {"ref": 2}, "_rtfGroup": {"ref": 10},
                "_rtfItem": {"ref": 20}, "_btnClose": {"ref": 30}}}],
            "children": [{"id": 10, "name": "Tabs", "components": [{"type": "platform.RectTransform"}]},
                         {"id": 20, "name": "Rows", "components": [{"type": "platform.RectTransform"}]},
                         {"id": 30, "name": "BTN_Close", "components": [{"type": "platform.Image"}, {"type": "platform.Button"}]}]}})");
        // The background image and the group button both refer to id 1, the root object, which
        // carries the Image and the Button itself.
        WriteAsset("Resources/CheatGroupButton.json",
                   R"({"object": {"id": 1, "name": "CheatGroupButton", "components": [
            {"type": "platform.RectTransform"}, {"type": "platform.Image"}, {"type": "platform.Button"},
            {"type": "Orrivane.Util.CheatGroupButton", "fields": {"_textName": {"ref": 10}, "_imgBg": {"ref": 1},
                "_imgInner": {"ref": 11}, "_groupBtn": {"ref": 1}}}],
            "children": [{"id": 10, "name": "TXT_Name", "components": [{"type": "platform.TextMeshProUGUI"}]},
                         {"id": 11, "name": "IMG_Inner", "components": [{"type": "platform.Image"}]}]}})");
        WriteRow("CheatItemButton", R"("_buttonExecute": {"ref": 40})",
                 Control("BTN_Execute", 40, "platform.Button"));
        // The check icon is written out by hand because it has no components, while Control always
        // adds one. Tests read its state from whether the object is active.
        WriteRow("CheatItemCheckBox", R"("_buttonExecute": {"ref": 40}, "_iconCheck": {"ref": 41})",
                 Control("BTN_Execute", 40, "platform.Button") + R"(, {"id": 41, "name": "ICON_Check"})");
        WriteRow("CheatItemInputField",
                 R"("_inputField": {"ref": 42}, "_placeholder": {"ref": 43}, "_buttonExecute": {"ref": 40})",
                 Control("BTN_Execute", 40, "platform.Button") + ", " +
                     Control("IF_Value", 42, "platform.InputField") + ", " +
                     Control("TXT_Placeholder", 43, "platform.TextMeshProUGUI"));
        WriteRow("CheatItemSlider", R"("_buttonExecute": {"ref": 40}, "_slider": {"ref": 44})",
                 Control("BTN_Execute", 40, "platform.Button") + ", " +
                     Control("SLD_Value", 44, "platform.Slider"));
        // The label row has no execute button, so Press with BTN_Execute cannot be used on it.
        WriteRow("CheatItemLabel", R"("_label": {"ref": 45})",
                 Control("TXT_Label", 45, "platform.TextMeshProUGUI"));
    }
    // The row objects the overlay shows, by their template names.
    platform::Transform& Rows() {
        // The overlay is an instance of the template, hence the "(Clone)" suffix. It must exist
        // before this is called, through Show or View, since the result of Find is dereferenced
        // unchecked.
        return *platform::GameObject::Find("CheatView(Clone)")->transform().Find("Rows");
    }
    // Clicks the button named `name` on row `index`.
    void Press(int index, const std::string& name) {
        // Invokes the click event directly, without a pointer position or a frame. The row must
        // exist and have a child of that name with a Button.
        Rows().GetChild(index)->Find(name)->gameObject().GetComponent<platform::Button>()->onClick().Invoke();
    }

private:
    // For example, BTN_Execute with id 40 and platform.Button gives {"id": 40, "name":
    // "BTN_Execute", "components": [{"type": "platform.Button"}]}. The name and type go in
    // unescaped, so they must not contain quotes.
    static std::string Control(const std::string& name, int id, const std::string& type) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "components": [{"type": ")" + type + R"("}]})";
    }
    // Ids 1 and 10 to 14 are taken by the shared parts, so a row's own controls need other ids;
    // the callers start at 40. The type serves as file name, object name and component class at
    // once. Both fields and controls follow a comma already written here, so they must not be
    // empty or begin with one.
    void WriteRow(const std::string& type, const std::string& fields, const std::string& controls) {
        WriteAsset("Resources/" + type + ".json",
                   R"({"object": {"id": 1, "name": ")" + type +
                       R"(", "components": [{"type": "platform.RectTransform"},
            {"type": "Orrivane.Util.)" +
                       type + R"(", "fields": {"_textName": {"ref": 10}, "_objDescription": {"ref": 11},
                "_textDescription": {"ref": 12}, "_btnDescription": {"ref": 13}, "_buttonInfo": {"ref": 14}, )" +
                       fields + R"(}}],
            "children": [)" +
                       Control("TXT_Name", 10, "platform.TextMeshProUGUI") +
                       R"(, {"id": 11, "name": "OBJ_Description", "children": [)" +
                       Control("TXT_Description", 12, "platform.TextMeshProUGUI") + "]}, " +
                       Control("BTN_Description", 13, "platform.Button") + ", " +
                       Control("BTN_Info", 14, "platform.Button") + ", " + controls + "]}}");
    }
};

}  // namespace testing_support

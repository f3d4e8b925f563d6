/*
 * Holds what the rows of the cheat panel share: texts, a description that toggles, and the path
 * from a control to the cheat. Init fills the row and then calls the kind's OnInit, which wires
 * its control with OnClick; the control's handler later calls Execute, which forwards to the
 * stored callback.
 */
#include "framework/ui/cheat/CheatItemView.h"

#include <utility>

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatItemView::Init(const std::string& name, const std::string& description, const std::string& status,
                         CheatItem::Execute callback) {
    // Stored before OnInit runs, because a label row executes its cheat from there.
    callback_ = std::move(callback);
    if (_textName) {
        _textName->set_text(name);
    }
    if (_textDescription) {
        _textDescription->set_text(description);
    }
    if (_objDescription) {
        _objDescription->SetActive(false);
    }
    // Each Init adds listeners, so call it once per row; a second would make one click toggle the
    // description twice.
    OnClick(_btnDescription.Get(), &CheatItemView::ToggleDescription);
    OnClick(_buttonInfo.Get(), &CheatItemView::ToggleDescription);
    OnInit(status);
}

void CheatItemView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_textName", _textName);
    visitor.Field("_objDescription", _objDescription);
    visitor.Field("_textDescription", _textDescription);
    visitor.Field("_btnDescription", _btnDescription);
    visitor.Field("_buttonInfo", _buttonInfo);
}

std::string CheatItemView::Execute(const std::string& value) const {
    return callback_ ? callback_(value) : std::string();
}

void CheatItemView::OnClick(platform::Button* button, void (CheatItemView::*action)()) {
    if (button != nullptr) {
        // The listener holds a Ref and tests it on each click, so a button that outlives its row
        // does not call into a destroyed one.
        button->onClick().AddListener([row = platform::Ref<CheatItemView>(this), action] {
            if (row) {
                (row.Get()->*action)();
            }
        });
    }
}

void CheatItemView::ToggleDescription() {
    if (_objDescription) {
        _objDescription->SetActive(!_objDescription->activeSelf());
    }
}

}  // namespace Orrivane::Util

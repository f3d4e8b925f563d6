/*
 * Drives an on/off cheat whose state lives in the check icon's active flag: OnInit sets it from
 * the saved status, and each click inverts it and executes the new value.
 */
#include "framework/ui/cheat/CheatItemCheckBox.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatItemCheckBox::Serialize(platform::FieldVisitor& visitor) {
    CheatItemView::Serialize(visitor);
    visitor.Field("_buttonExecute", _buttonExecute);
    visitor.Field("_iconCheck", _iconCheck);
}

void CheatItemCheckBox::OnInit(const std::string& status) {
    if (_iconCheck) {
        _iconCheck->SetActive(CheatItem::ReadBool(status).value_or(false));
    }
    OnClick(_buttonExecute.Get(), static_cast<void (CheatItemView::*)()>(&CheatItemCheckBox::Flip));
}

void CheatItemCheckBox::Flip() {
    // Without an icon there is no state to invert, so `on` is true.
    const bool on = !(_iconCheck && _iconCheck->activeSelf());
    if (_iconCheck) {
        _iconCheck->SetActive(on);
    }
    // CheatItem::ReadBool reads these words back, both for the action and for the next OnInit.
    Execute(on ? "True" : "False");
}

}  // namespace Orrivane::Util

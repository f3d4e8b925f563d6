/*
 * Wires a button to a cheat that takes no value: a click reaches Run through the base's OnClick,
 * and Run executes with an empty text.
 */
#include "framework/ui/cheat/CheatItemButton.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatItemButton::Serialize(platform::FieldVisitor& visitor) {
    CheatItemView::Serialize(visitor);
    visitor.Field("_buttonExecute", _buttonExecute);
}

void CheatItemButton::OnInit(const std::string& /*status*/) {
    // The cast to a base member pointer is valid because this row is itself a CheatItemButton.
    OnClick(_buttonExecute.Get(), static_cast<void (CheatItemView::*)()>(&CheatItemButton::Run));
}

void CheatItemButton::Run() {
    Execute("");
}

}  // namespace Orrivane::Util

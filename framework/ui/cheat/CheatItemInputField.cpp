/*
 * Runs a cheat with typed text. The saved status starts as the placeholder, and each submit moves
 * the field's text there, so the last value stays visible while the field is ready for a new one.
 */
#include "framework/ui/cheat/CheatItemInputField.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatItemInputField::Serialize(platform::FieldVisitor& visitor) {
    CheatItemView::Serialize(visitor);
    visitor.Field("_inputField", _inputField);
    visitor.Field("_placeholder", _placeholder);
    visitor.Field("_buttonExecute", _buttonExecute);
}

void CheatItemInputField::OnInit(const std::string& status) {
    if (_placeholder) {
        _placeholder->set_text(status);
    }
    OnClick(_buttonExecute.Get(), static_cast<void (CheatItemView::*)()>(&CheatItemInputField::Submit));
}

void CheatItemInputField::Submit() {
    // Copied before the field is emptied below; a missing field submits an empty text.
    const std::string text = _inputField ? _inputField->text() : std::string();
    Execute(text);
    if (_placeholder) {
        _placeholder->set_text(text);
    }
    if (_inputField) {
        _inputField->set_text("");
    }
}

}  // namespace Orrivane::Util

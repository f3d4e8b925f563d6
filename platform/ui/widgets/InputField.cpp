/*
 * Keeps a line of text, its label and its listeners in step. Typing, Backspace and the setters all
 * go through Set, which cuts the text, stores it, shows it and then reports it. Typing and keys
 * count only while the field is focused, and DeactivateInputField ends the focus and reports the
 * final text.
 */
#include "platform/ui/widgets/InputField.h"

#include "platform/core/input/Input.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/text/Utf8.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace platform {

void InputField::set_characterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Runs the stored text through Set again, so a lower limit shortens it at once and reports the
    // change.
    Set(text_, true);
}

void InputField::set_textComponent(TextMeshProUGUI* label) {
    textComponent_ = Ref<TextMeshProUGUI>(label);
    Set(text_, false);
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0) {
        text = Utf8::Truncate(text, static_cast<std::size_t>(characterLimit_));
    }
    // Compared after the cut, so typing into a full field changes nothing and raises no event.
    const bool changed = text != text_;
    text_ = std::move(text);
    if (textComponent_) {
        textComponent_->set_text(text_);
    }
    if (changed && notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::ActivateInputField() {
    focused_ = TakesInput();
}

void InputField::DeactivateInputField() {
    if (focused_) {
        // Cleared before the event, so a listener that deactivates the field again does not raise
        // it twice.
        focused_ = false;
        onEndEdit_.Invoke(text_);
    }
}

void InputField::ReceiveText(const std::string& typed) {
    if (focused_ && IsInteractable()) {
        set_text(text_ + typed);
    }
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown("Backspace")) {
        set_text(Utf8::DropLast(text_));
    }
    if (Input::GetKeyDown("Return")) {
        DeactivateInputField();
    }
}

void InputField::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("text", text_);
    visitor.Field("characterLimit", characterLimit_);
    visitor.Field("textComponent", textComponent_);
    visitor.Field("onValueChanged", onValueChanged_);
    visitor.Field("onEndEdit", onEndEdit_);
}

}  // namespace platform

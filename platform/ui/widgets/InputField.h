#pragma once

#include <string>

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

// An editable line of text. A click focuses it; while focused it takes typed text from the front end
// (ReceiveText), the "Backspace" key removes a character and "Return" ends the edit.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    // The text; a new value (cut to the character limit) raises onValueChanged.
    const std::string& text() const { return text_; }
    void set_text(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // Most characters the text may hold; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);
    // The label that shows the text.
    Ref<TextMeshProUGUI> textComponent() const { return textComponent_; }
    void set_textComponent(TextMeshProUGUI* label);
    // Whether it is taking typed text.
    bool isFocused() const { return focused_; }
    // Raised with the text after each change.
    Event<std::string>& onValueChanged() { return onValueChanged_; }
    // Raised with the text when the edit ends.
    Event<std::string>& onEndEdit() { return onEndEdit_; }

    // Starts taking typed text (when it takes input).
    void ActivateInputField();
    // Stops, raising onEndEdit.
    void DeactivateInputField();
    // Typed text from the front end, appended while focused.
    void ReceiveText(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    void Set(std::string text, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    Ref<TextMeshProUGUI> textComponent_;
    bool focused_ = false;
    Event<std::string> onValueChanged_;
    Event<std::string> onEndEdit_;
};

}  // namespace platform

#pragma once

#include "framework/ui/cheat/CheatItemView.h"
#include "platform/ui/widgets/InputField.h"

namespace Orrivane::Util {

// A cheat run with a typed text; the placeholder shows the last one.
class CheatItemInputField : public CheatItemView {
public:
    platform::Ref<platform::InputField> _inputField;
    platform::Ref<platform::TextMeshProUGUI> _placeholder;
    platform::Ref<platform::Button> _buttonExecute;

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    void OnInit(const std::string& status) override;

private:
    // Runs the cheat with the typed text, shows it as the placeholder and empties the field.
    void Submit();
};

}  // namespace Orrivane::Util

#pragma once

#include "framework/ui/cheat/CheatItemView.h"

namespace Orrivane::Util {

// A cheat switched on and off; the check icon shows its state.
class CheatItemCheckBox : public CheatItemView {
public:
    platform::Ref<platform::Button> _buttonExecute;
    platform::Ref<platform::GameObject> _iconCheck;

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // Checked when the saved status reads true; anything else reads unchecked.
    void OnInit(const std::string& status) override;

private:
    // Flips the box and runs the cheat with "True" or "False".
    void Flip();
};

}  // namespace Orrivane::Util

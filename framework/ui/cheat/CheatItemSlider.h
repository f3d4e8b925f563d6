#pragma once

#include "framework/ui/cheat/CheatItemView.h"
#include "platform/ui/widgets/Slider.h"

namespace Orrivane::Util {

// A cheat run with a slider's value.
class CheatItemSlider : public CheatItemView {
public:
    platform::Ref<platform::Button> _buttonExecute;
    platform::Ref<platform::Slider> _slider;

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The slider at the saved status (0 when it does not read as a number).
    void OnInit(const std::string& status) override;

private:
    void Submit();
};

}  // namespace Orrivane::Util

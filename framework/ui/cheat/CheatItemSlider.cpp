/*
 * Runs a cheat with a slider's position, passed as text. Submit writes the number and OnInit
 * parses the saved one back, so the slider returns to its last submitted value.
 */
#include "framework/ui/cheat/CheatItemSlider.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Util {

void CheatItemSlider::Serialize(platform::FieldVisitor& visitor) {
    CheatItemView::Serialize(visitor);
    visitor.Field("_buttonExecute", _buttonExecute);
    visitor.Field("_slider", _slider);
}

void CheatItemSlider::OnInit(const std::string& status) {
    if (_slider) {
        _slider->set_value(platform::Number::ParseFloat(status).value_or(0.0f));
    }
    OnClick(_buttonExecute.Get(), static_cast<void (CheatItemView::*)()>(&CheatItemSlider::Submit));
}

void CheatItemSlider::Submit() {
    // Dragging alone executes nothing; the value is read at the click, and is 0 without a slider.
    Execute(platform::Number::ToString(_slider ? _slider->value() : 0.0f));
}

}  // namespace Orrivane::Util

/*
 * Holds an on/off flag that clicks and setters change through Set, which updates the check graphic
 * before it tells listeners.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

void Toggle::set_graphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (TakesInput()) {
        set_isOn(!isOn_);
    }
}

void Toggle::Set(bool value, bool notify) {
    // Setting the same value again stops here, so a listener that writes back the value it was
    // given does not loop.
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    ShowState();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::ShowState() {
    if (graphic_) {
        graphic_->set_enabled(isOn_);
    }
}

void Toggle::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("isOn", isOn_);
    visitor.Field("graphic", graphic_);
    visitor.Field("onValueChanged", onValueChanged_);
}

}  // namespace platform

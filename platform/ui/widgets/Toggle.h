#pragma once

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

// An on/off control: a click flips it; its check graphic is enabled while on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // On or off; setting a new value raises onValueChanged.
    bool isOn() const { return isOn_; }
    void set_isOn(bool value) { Set(value, true); }
    // Sets the value without raising the event.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // The check mark shown while on.
    Ref<Graphic> graphic() const { return graphic_; }
    void set_graphic(Graphic* graphic);
    // Raised with the new value.
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { ShowState(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace platform

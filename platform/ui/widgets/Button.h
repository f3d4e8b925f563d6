#pragma once

#include "platform/core/objects/Event.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

// A control that raises onClick when pressed and released over it while it takes input.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Raised on each click.
    Event<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Serialize(FieldVisitor& visitor) override;

private:
    Event<> onClick_;
};

}  // namespace platform

#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer moves while dragging it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform

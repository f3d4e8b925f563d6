#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer starts dragging it.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform

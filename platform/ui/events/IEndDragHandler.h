#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer that dragged it comes up.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform

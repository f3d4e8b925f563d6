#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer that went down over it comes up.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace platform

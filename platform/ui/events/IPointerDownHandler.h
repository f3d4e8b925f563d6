#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer goes down over it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace platform

#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer goes down over something it may drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform

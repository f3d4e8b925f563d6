#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer that dragged something comes up over it.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace platform

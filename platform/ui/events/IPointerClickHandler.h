#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer goes down and up over it without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform

#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer leaves it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace platform

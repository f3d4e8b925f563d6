#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// A component that hears when the pointer comes over it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    // Called by the event system with the pointer's state.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace platform

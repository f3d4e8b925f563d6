#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/events/ICanvasRaycastFilter.h"

namespace platform {

// Clips what lies below to this object's rectangle, without a graphic; pointer hits outside it do not
// land on anything below.
class RectMask2D final : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace platform

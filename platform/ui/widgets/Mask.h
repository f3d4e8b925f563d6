#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/events/ICanvasRaycastFilter.h"

namespace platform {

// Clips what lies below to the shape of the graphic on this object; pointer hits outside it do not land
// on anything below.
class Mask final : public Behaviour, public ICanvasRaycastFilter {
public:
    // Whether the masking graphic itself is drawn.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool value) { showMaskGraphic_ = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Serialize(FieldVisitor& visitor) override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace platform

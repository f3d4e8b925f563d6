#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Vector4.h"
#include "platform/ui/events/ICanvasRaycastFilter.h"

namespace platform {

// Clips what lies below to this object's rectangle, moved inwards by its padding, without a graphic;
// pointer hits outside it do not land on anything below.
class RectMask2D final : public Behaviour, public ICanvasRaycastFilter {
public:
    // How far each edge of the clipping rectangle moves inwards: left, bottom, right, top.
    Vector4 padding() const { return padding_; }
    void set_padding(Vector4 padding) { padding_ = padding; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Serialize(FieldVisitor& visitor) override;

private:
    Vector4 padding_;
};

}  // namespace platform

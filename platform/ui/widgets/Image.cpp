/*
 * Keeps a sprite and its fill settings, and derives the size the sprite asks for on its canvas.
 * NativeSize divides sprite pixels by pixelsPerUnit, and both the preferred sizes and
 * SetNativeSize use the result.
 */
#include "platform/ui/widgets/Image.h"

#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace platform {

void Image::set_fillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    const Canvas* on = canvas();
    // Outside any canvas the reference is 100. A sprite of 200 pixels per unit then gives 2, so
    // 300 pixels across take 150 units.
    const float reference = on ? on->referencePixelsPerUnit() : 100.0f;
    const std::shared_ptr<const Sprite>& shown = overrideSprite_ ? overrideSprite_ : sprite_;
    // Answers 1 without a sprite, so it can still be divided by.
    return shown ? shown->pixelsPerUnit() / reference : 1.0f;
}

float Image::NativeSize(int axis) const {
    return sprite_ ? sprite_->size()[axis] / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    if (!sprite_) {
        return;
    }
    RectTransform& rect = rectTransform();
    // Brings the anchors together first, so that sizeDelta is the full size and not an addition to
    // the parent's stretch.
    rect.set_anchorMax(rect.anchorMin());
    rect.set_sizeDelta({NativeSize(0), NativeSize(1)});
}

float Image::preferredWidth() const {
    return NativeSize(0);
}

float Image::preferredHeight() const {
    return NativeSize(1);
}

void Image::Serialize(FieldVisitor& visitor) {
    Graphic::Serialize(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("type", type_);
    visitor.Field("fillMethod", fillMethod_);
    visitor.Field("fillAmount", fillAmount_);
    visitor.Field("fillOrigin", fillOrigin_);
    visitor.Field("fillClockwise", fillClockwise_);
    visitor.Field("preserveAspect", preserveAspect_);
    // Visiting can store an amount without passing set_fillAmount, so the range is applied again.
    fillAmount_ = Mathf::Clamp01(fillAmount_);
}

}  // namespace platform

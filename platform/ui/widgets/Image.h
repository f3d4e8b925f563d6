#pragma once

#include <memory>

#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Sprite.h"

namespace platform {

// A sprite drawn in its rectangle, whole, sliced, tiled or filled part way; its preferred size under a
// layout is the sprite's native size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    // The picture, or none (a plain rectangle of the colour).
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // A picture shown in place of the sprite while set (not saved with the scene).
    const std::shared_ptr<const Sprite>& overrideSprite() const { return overrideSprite_; }
    void set_overrideSprite(std::shared_ptr<const Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    // Whole, nine-sliced, tiled or filled part way.
    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    // How a Filled image fills.
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod method) { fillMethod_ = method; }
    // How much of a Filled image shows, 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);
    // Where the fill starts (an edge or a corner, by the method's numbering).
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills turn clockwise when set.
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool value) { fillClockwise_ = value; }
    // Keeps the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool value) { preserveAspect_ = value; }

    // Sprite pixels per canvas unit: the shown sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixels at the canvas's scale (nothing without a sprite).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Serialize(FieldVisitor& visitor) override;

private:
    float NativeSize(int axis) const;

    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace platform

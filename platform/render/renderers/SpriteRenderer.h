#pragma once

#include "platform/render/renderers/Renderer.h"
#include "platform/runtime/maths/Color.h"

namespace platform {

// The renderer of a flat sprite in the world, tinted by a colour. Headless runs keep the tint as state.
class SpriteRenderer final : public Renderer {
private:
    Color color_ = Color::white();

public:
    // The tint multiplied into the sprite.
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    // Lists the renderer's fields and "color".
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform

/*
 * Adds the tint to the fields that the base renderer visits first.
 */
#include "platform/render/renderers/SpriteRenderer.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

void SpriteRenderer::Serialize(FieldVisitor& visitor) {
    Renderer::Serialize(visitor);
    visitor.Field("color", color_);
}

}  // namespace platform

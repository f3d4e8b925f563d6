/*
 * Binding a render texture also records its size, while binding null keeps the last size.
 */
#include "platform/ui/widgets/RawImage.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

void RawImage::set_renderTexture(std::shared_ptr<RenderTexture> texture) {
    if (texture) {
        textureSize_ = Vector2Int(texture->width(), texture->height());
    }
    renderTexture_ = std::move(texture);
}

void RawImage::Serialize(FieldVisitor& visitor) {
    Graphic::Serialize(visitor);
    visitor.Field("texture", texture_);
    // The rectangle travels as a Vector4 and is rebuilt afterwards, so a value the visitor changed
    // takes effect.
    Vector4 uv(uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height);
    visitor.Field("uvRect", uv);
    uvRect_ = Rect(uv.x, uv.y, uv.z, uv.w);
}

}  // namespace platform

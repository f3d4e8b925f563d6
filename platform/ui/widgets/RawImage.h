#pragma once

#include <memory>
#include <string>

#include "platform/render/textures/RenderTexture.h"

#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2Int.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

// A texture drawn in its rectangle through a window of texture coordinates (scrolling backgrounds).
class RawImage final : public Graphic {
public:
    // The texture's name; headless runs keep only the name.
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture) { texture_ = std::move(texture); }
    // A texture a camera renders into, shown in place of the named one; none by default. Binding one
    // takes its size.
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    void set_renderTexture(std::shared_ptr<RenderTexture> texture);
    // The texture's size in pixels, set with the texture (not saved with the scene); (0, 0) when unknown.
    Vector2Int textureSize() const { return textureSize_; }
    void set_textureSize(Vector2Int size) { textureSize_ = size; }
    // The part of the texture shown, in texture coordinates.
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect rect) { uvRect_ = rect; }

    void Serialize(FieldVisitor& visitor) override;

private:
    std::string texture_;
    std::shared_ptr<RenderTexture> renderTexture_;
    Vector2Int textureSize_;
    Rect uvRect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace platform

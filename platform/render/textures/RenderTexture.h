#pragma once

#include <memory>
#include <vector>

#include "platform/render/textures/Texture.h"
#include "platform/render/textures/TextureFormat.h"
#include "platform/runtime/maths/Color.h"

namespace platform {

// A texture cameras render into. Its pixels exist from the first render until Release; rows run from
// the bottom up.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    // The render target that pixel reads read from; none means the screen.
    static const std::shared_ptr<RenderTexture>& active();
    static void set_active(std::shared_ptr<RenderTexture> texture);

    // Bits of the depth buffer.
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Whether the pixels exist.
    bool IsCreated() const { return !pixels_.empty(); }
    // Makes the pixels (transparent black) when they do not exist yet.
    void Create();
    // Frees the pixels; the next render makes them again.
    void Release();
    // Every pixel set to `color`.
    void Clear(Color color);
    // The pixel at column x, row y (row 0 at the bottom); transparent black outside or before Create.
    Color GetPixel(int x, int y) const;
    // Draws one pixel (creating the pixels when needed); nothing outside.
    void SetPixel(int x, int y, Color color);

private:
    int depth_;
    RenderTextureFormat format_;
    std::vector<Color> pixels_;
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/textures/Texture.h"
#include "platform/render/textures/TextureFormat.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Rect.h"

namespace platform {

// A texture whose pixels the program reads and writes. Rows run from the bottom up, as the engine's
// GetPixels gives them. Writes change the pixels at once; Apply is where an upload would happen.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // The engine's shared plain white texture (4 x 4), what a graphic without a texture draws with.
    static const std::shared_ptr<const Texture2D>& whiteTexture();

    TextureFormat format() const { return format_; }
    // Whether it keeps mipmaps.
    bool mipmaps() const { return mipChain_; }
    // Whether the program may read and write its pixels (false once applied as no longer readable).
    bool isReadable() const { return readable_; }
    // How many times Apply uploaded it.
    int applyCount() const { return applyCount_; }

    // Every pixel, row by row from the bottom.
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // Replaces every pixel; false, with nothing changed, unless `pixels` has width x height entries.
    bool SetPixels(std::vector<Color> pixels);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // New size, format kept, pixels transparent black.
    void Reinitialize(int width, int height);
    // Copies `source` of the active render target, or of the screen when none is active (its own
    // coordinates, row 0 at the bottom), into this texture at (destX, destY); pixels outside either are
    // skipped. Headless nothing draws the screen, and reading it leaves the pixels as they are.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);
    // Uploads the pixels; with `makeNoLongerReadable` the program can no longer read them.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    TextureFormat format_;
    bool mipChain_;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color> pixels_;

    void CopyRect(Rect source, int destX, int destY, int fromWidth, int fromHeight,
                  const std::function<Color(int, int)>& pixel);
};

}  // namespace platform

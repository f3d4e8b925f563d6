#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/textures/Texture2D.h"

namespace platform {

// PNG files to and from readable textures (8-bit RGBA; the file's first row is the texture's top row).
class ImageConversion {
public:
    // The texture as PNG bytes; empty when the texture is not readable or has no pixels.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // Resizes `texture` to the picture in `data` and fills it; false, with the texture unchanged, when
    // the bytes are no PNG picture.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data);
};

}  // namespace platform

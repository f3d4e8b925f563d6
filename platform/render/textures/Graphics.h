#pragma once

#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace platform {

// Drawing without a camera.
class Graphics {
public:
    // Copies `source` over all of `dest`, each destination pixel taking the source pixel under its
    // centre (the render texture is created when needed).
    static void Blit(const Texture2D& source, RenderTexture& dest);
};

}  // namespace platform

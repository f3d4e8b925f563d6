/*
 * Stretches or shrinks a texture onto a render texture by picking one source pixel per destination
 * pixel, without blending.
 */
#include "platform/render/textures/Graphics.h"

namespace platform {

void Graphics::Blit(const Texture2D& source, RenderTexture& dest) {
    dest.Create();
    if (source.width() <= 0 || source.height() <= 0) {
        return;
    }
    for (int y = 0; y < dest.height(); ++y) {
        // Doubling keeps the half-pixel centre in integers: from 4 source rows to 2 destination
        // rows, y = 0 gives 4 / 4 = 1 and y = 1 gives 12 / 4 = 3.
        const int sy = (2 * y + 1) * source.height() / (2 * dest.height());
        for (int x = 0; x < dest.width(); ++x) {
            const int sx = (2 * x + 1) * source.width() / (2 * dest.width());
            dest.SetPixel(x, y, source.GetPixel(sx, sy));
        }
    }
}

}  // namespace platform

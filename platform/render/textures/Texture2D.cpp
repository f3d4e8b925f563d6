/*
 * Keeps a texture's pixels in one list, row by row from the bottom, and fills it from code, from a
 * render target or from the screen picture. The list holds exactly width x height entries at all
 * times, since construction, Reinitialize and SetPixels each preserve that, and GetPixel and
 * SetPixel index it after a bounds check alone. ReadPixels picks the source and leaves the
 * clipping to CopyRect.
 */
#include "platform/render/textures/Texture2D.h"

#include <cmath>

#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/ScreenFrame.h"

namespace platform {

namespace {

// Without the check, a negative side would turn into a huge size when cast to unsigned.
std::size_t Area(int width, int height) {
    return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), format_(format), mipChain_(mipChain), pixels_(Area(width, height)) {}

const std::shared_ptr<const Texture2D>& Texture2D::whiteTexture() {
    // Built once, on the first call, and then shared; the pointer is to const so that callers
    // cannot repaint it for each other.
    static const std::shared_ptr<const Texture2D> white = [] {
        constexpr int kSide = 4;
        auto made = std::make_shared<Texture2D>(kSide, kSide, TextureFormat::RGBA32, false);
        made->SetPixels(std::vector<Color>(kSide * kSide, Color::white()));
        made->Apply();
        return made;
    }();
    return white;
}

bool Texture2D::SetPixels(std::vector<Color> pixels) {
    // Taking a list of another length would break the indexing in GetPixel and SetPixel.
    if (pixels.size() != pixels_.size()) {
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return Color();
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                static_cast<std::size_t>(x)] = color;
    }
}

void Texture2D::Reinitialize(int width, int height) {
    Resized(width, height);
    pixels_.assign(Area(width, height), Color());
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    // A target whose pixels do not exist yet still has a size, so transparent black is copied from
    // it.
    if (const RenderTexture* from = RenderTexture::active().get()) {
        CopyRect(source, destX, destY, from->width(), from->height(),
                 [from](int x, int y) { return from->GetPixel(x, y); });
        return;
    }
    // When nothing draws the screen the picture is 0 x 0. CopyRect's bounds check then rejects
    // each position, and the lambda never indexes the empty list.
    const ScreenFrame::Pixels screen = ScreenFrame::Read();
    CopyRect(source, destX, destY, screen.width, screen.height, [&screen](int x, int y) {
        // The picture's rows run from the top, the screen's coordinates from the bottom.
        const std::size_t at =
            (static_cast<std::size_t>(screen.height - 1 - y) * static_cast<std::size_t>(screen.width) +
             static_cast<std::size_t>(x)) *
            4;
        return Color(screen.rgba[at] / 255.0f, screen.rgba[at + 1] / 255.0f, screen.rgba[at + 2] / 255.0f,
                     screen.rgba[at + 3] / 255.0f);
    });
}

// The pixel source is a callback, so render targets and the screen share one clipping loop. It is
// called only with coordinates inside fromWidth x fromHeight.
void Texture2D::CopyRect(Rect source, int destX, int destY, int fromWidth, int fromHeight,
                         const std::function<Color(int, int)>& pixel) {
    // Floor, unlike a cast, also rounds negative positions down: x = -1.5 starts at column -2.
    // With a width of 4, columns -2 and -1 are skipped, and columns 0 and 1 land at destX + 2 and
    // destX + 3.
    const int x0 = static_cast<int>(std::floor(source.x));
    const int y0 = static_cast<int>(std::floor(source.y));
    // The size is truncated, so a width of 2.7 copies 2 columns, and a negative one copies none.
    const int columns = static_cast<int>(source.width);
    const int rows = static_cast<int>(source.height);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int sx = x0 + column;
            const int sy = y0 + row;
            if (sx >= 0 && sy >= 0 && sx < fromWidth && sy < fromHeight) {
                // SetPixel ignores positions outside this texture, which clips the destination
                // side.
                SetPixel(destX + column, destY + row, pixel(sx, sy));
            }
        }
    }
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    // Counted on each call, whether or not a pixel has changed since the last one.
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
    }
}

}  // namespace platform

/*
 * Converts between textures and PNG bytes through libpng's simplified image interface. Both
 * directions pass through a temporary buffer of 8-bit RGBA, where the rows are flipped, because
 * textures count rows from the bottom and PNG from the top. Failures are reported by an empty
 * result or false, not by exceptions from this code.
 */
#include "platform/render/textures/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// A PNG image description for 8-bit RGBA pixels.
png_image RgbaImage() {
    // libpng expects the structure zeroed, with the version filled in, before its first use.
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    return image;
}

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int width = texture.width();
    const int height = texture.height();
    if (!texture.isReadable() || width <= 0 || height <= 0) {
        return {};
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // PNG rows run from the top down.
        std::uint8_t* row =
            rgba.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const Color color = texture.GetPixel(x, y);
            row[x * 4 + 0] = ToByte(color.r);
            row[x * 4 + 1] = ToByte(color.g);
            row[x * 4 + 2] = ToByte(color.b);
            row[x * 4 + 3] = ToByte(color.a);
        }
    }
    png_image image = RgbaImage();
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer libpng only works out the size needed; the second call below does the
    // writing. The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    // The second call stores the number of bytes it really wrote in size, so the buffer is cut to
    // that.
    bytes.resize(size);
    return bytes;
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> data) {
    png_image image = RgbaImage();
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which depends on it. It also makes libpng convert other
    // layouts, such as greyscale or palette, to RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // The texture has not been touched up to here, so a picture that fails to decode leaves it as
    // it was.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row =
            rgba.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = Color(row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f,
                                                        row[x * 4 + 2] / 255.0f, row[x * 4 + 3] / 255.0f);
        }
    }
    // Resizing has to come first: SetPixels refuses a list whose length differs from the texture's
    // current pixel count.
    texture.Reinitialize(width, height);
    texture.SetPixels(std::move(pixels));
    return true;
}

}  // namespace platform

/*
 * Holds the pixels of a render target, allocated lazily: Clear and SetPixel call Create
 * themselves, while GetPixel never allocates. An empty pixel list is what marks the texture as not
 * created. One process-wide pointer names the active target, which Texture2D::ReadPixels reads
 * from.
 */
#include "platform/render/textures/RenderTexture.h"

namespace platform {

namespace {

// The static lives inside the function so it is built on first use. As a shared pointer it keeps
// the active target alive until another is set.
std::shared_ptr<RenderTexture>& TheActive() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

const std::shared_ptr<RenderTexture>& RenderTexture::active() {
    return TheActive();
}

void RenderTexture::set_active(std::shared_ptr<RenderTexture> texture) {
    TheActive() = std::move(texture);
}

void RenderTexture::Create() {
    // An existing picture is kept, so drawing calls may repeat Create freely. Without a positive
    // size nothing is made.
    if (!IsCreated() && width() > 0 && height() > 0) {
        pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), Color());
    }
}

void RenderTexture::Release() {
    pixels_.clear();
    // Clearing alone would keep the vector's capacity; this asks for the memory back.
    pixels_.shrink_to_fit();
}

void RenderTexture::Clear(Color color) {
    Create();
    // Create has fixed the length by now, so only the values change; a texture without area stays
    // empty.
    pixels_.assign(pixels_.size(), color);
}

void RenderTexture::SetPixel(int x, int y, Color color) {
    Create();
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                static_cast<std::size_t>(x)] = color;
    }
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (!IsCreated() || x < 0 || y < 0 || x >= width() || y >= height()) {
        return Color();
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                   static_cast<std::size_t>(x)];
}

}  // namespace platform

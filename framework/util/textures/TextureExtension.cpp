/*
 * Renders a camera into a given render texture and copies a render texture's pixels into a
 * readable texture. The public overloads check their arguments or fill in offsets, then end in one
 * of two jobs, CaptureJob or PictureJob. Camera settings and the active render texture are changed
 * only for the length of a call and then put back. A request with a null argument or an unreadable
 * destination does nothing and logs nothing.
 */
#include "framework/util/textures/TextureExtension.h"

#include "platform/core/loop/SystemInfo.h"

namespace Orrivane::Util {

// Decides whether PictureJob flips its source rectangle vertically; a device type not listed here
// answers false and the rectangle is used as given.
bool TextureExtension::IsCoordLB() {
    using Device = platform::GraphicsDeviceType;
    switch (platform::SystemInfo::graphicsDeviceType()) {
        case Device::OpenGLCore:
        case Device::OpenGLES2:
        case Device::OpenGLES3:
        case Device::Metal:
            return true;
        default:
            return false;
    }
}

void TextureExtension::Capture(const std::shared_ptr<platform::RenderTexture>& renderTexture,
                               platform::Camera* camera) {
    if (renderTexture && camera != nullptr) {
        CaptureJob(*camera, renderTexture);
    }
}

void TextureExtension::Capture(const std::shared_ptr<platform::RenderTexture>& renderTexture,
                               platform::Camera* camera, int cullingMask) {
    if (!renderTexture || camera == nullptr) {
        return;
    }
    // The mask is swapped around the render alone, so the camera's later frames see its own layers
    // again.
    const int own = camera->cullingMask();
    camera->set_cullingMask(cullingMask);
    CaptureJob(*camera, renderTexture);
    camera->set_cullingMask(own);
}

void TextureExtension::Picture(const std::shared_ptr<platform::RenderTexture>& src,
                               platform::Texture2D* dst) {
    Picture(src, dst, 0, 0, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                               int srcX, int srcY) {
    Picture(src, dst, srcX, srcY, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                               int srcX, int srcY, int dstX, int dstY) {
    // The source is checked here because its size is read next; the destination is left to the
    // last overload. The rectangle runs from the offset to the far edges: a 256 by 128 source with
    // offset 56, 28 gives 200 by 100.
    if (!src) {
        return;
    }
    const platform::Rect rect(static_cast<float>(srcX), static_cast<float>(srcY),
                              static_cast<float>(src->width() - srcX),
                              static_cast<float>(src->height() - srcY));
    Picture(src, dst, rect, dstX, dstY);
}

void TextureExtension::Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                               platform::Rect srcRect) {
    Picture(src, dst, srcRect, 0, 0);
}

void TextureExtension::Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                               platform::Rect srcRect, int dstX, int dstY) {
    if (src && dst != nullptr && dst->isReadable()) {
        PictureJob(src, *dst, srcRect, dstX, dstY);
    }
}

void TextureExtension::CaptureJob(platform::Camera& camera,
                                  const std::shared_ptr<platform::RenderTexture>& texture) {
    // May be null when the camera has no target; putting null back then restores that state.
    const std::shared_ptr<platform::RenderTexture> own = camera.targetTexture();
    camera.set_targetTexture(texture);
    const bool wasEnabled = camera.enabled();
    // A disabled camera is captured too: it is switched on for this one render and then returned
    // to its earlier state.
    camera.set_enabled(true);
    camera.Render();
    camera.set_enabled(wasEnabled);
    camera.set_targetTexture(own);
}

void TextureExtension::PictureJob(const std::shared_ptr<platform::RenderTexture>& src,
                                  platform::Texture2D& dst, platform::Rect srcRect, int dstX, int dstY) {
    const std::shared_ptr<platform::RenderTexture> active = platform::RenderTexture::active();
    platform::RenderTexture::set_active(src);
    // With a source 128 high, a rectangle at y 28 and 30 high moves to 128 - 58 = 70, while one of
    // full height stays at 0. The sum is cut to a whole number first, so y 28.5 also gives 70.
    // `srcRect` is a copy, so the caller's rectangle keeps its values.
    if (IsCoordLB()) {
        // The rectangle flips within the texture read from.
        srcRect.y = static_cast<float>(src->height() - static_cast<int>(srcRect.y + srcRect.height));
    }
    dst.ReadPixels(srcRect, dstX, dstY, false);
    dst.Apply(false);
    // Restored only after the read, which depends on `src` being active.
    platform::RenderTexture::set_active(active);
}

}  // namespace Orrivane::Util

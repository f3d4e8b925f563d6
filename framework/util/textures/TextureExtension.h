#pragma once

#include <memory>

#include "platform/render/cameras/Camera.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/runtime/maths/Rect.h"

namespace Orrivane::Util {

// Renders a camera once into a render texture, and copies part of a render texture into a readable
// texture.
class TextureExtension {
public:
    // True when the graphics interface reads pixels with the vertical origin at the other end (OpenGL
    // Core, OpenGL ES 2 and 3, Metal): source rectangles are then flipped within the source.
    static bool IsCoordLB();

    // Renders `camera` once into `renderTexture`; nothing unless both are there.
    static void Capture(const std::shared_ptr<platform::RenderTexture>& renderTexture,
                        platform::Camera* camera);
    // The same with the camera's layer mask replaced for that one render.
    static void Capture(const std::shared_ptr<platform::RenderTexture>& renderTexture,
                        platform::Camera* camera, int cullingMask);
    // Copies all of `src` into `dst` at (0, 0); nothing unless both are there and `dst` is readable.
    static void Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst);
    // Copies `src` from (srcX, srcY) to its far corner into `dst` at (0, 0), or at (dstX, dstY).
    static void Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                        int srcX, int srcY);
    static void Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                        int srcX, int srcY, int dstX, int dstY);
    // Copies the rectangle `srcRect` of `src` into `dst` at (0, 0), or at (dstX, dstY).
    static void Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                        platform::Rect srcRect);
    static void Picture(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D* dst,
                        platform::Rect srcRect, int dstX, int dstY);

private:
    static void CaptureJob(platform::Camera& camera, const std::shared_ptr<platform::RenderTexture>& texture);
    static void PictureJob(const std::shared_ptr<platform::RenderTexture>& src, platform::Texture2D& dst,
                           platform::Rect srcRect, int dstX, int dstY);
};

}  // namespace Orrivane::Util

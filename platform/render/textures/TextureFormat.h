#pragma once

namespace platform {

// How a texture stores its pixels. Headless textures keep RGBA floats whatever the format says; the
// format is what an encoder or the window front end reads.
enum class TextureFormat { RGBA32 = 4, ARGB32 = 5, RGB24 = 3 };
// The colour format of a render texture.
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7 };

}  // namespace platform

#pragma once

#include <map>
#include <string>

namespace platform {

// The OpenGL textures of the sprites' image files, loaded on first use and kept while the window lives.
// A file that cannot be read is logged once and answers 0, so that its sprite draws as its swatch.
class TextureCache {
private:
    std::map<std::string, unsigned> textures_;

public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the image at `image` (a path under Resources), or 0 when it cannot be loaded.
    unsigned Texture(const std::string& image);

private:
    static unsigned Load(const std::string& image);
};

}  // namespace platform

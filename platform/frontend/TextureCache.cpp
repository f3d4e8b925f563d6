/*
 * Loads image files into OpenGL textures on first request and hands out the same texture name
 * afterwards. Texture looks the path up in a map and calls Load on a miss; a failed load is stored
 * as 0, so the file is not tried again. The cache owns the textures and deletes them in its
 * destructor, so a GL context must be current for loading and for destruction.
 */
#include "platform/frontend/TextureCache.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <stb/stb_image.h>

#include <memory>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Paths.h"

namespace platform {

TextureCache::~TextureCache() {
    for (const auto& [image, texture] : textures_) {
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
}

unsigned TextureCache::Texture(const std::string& image) {
    const auto found = textures_.find(image);
    if (found != textures_.end()) {
        return found->second;
    }
    return textures_[image] = Load(image);
}

unsigned TextureCache::Load(const std::string& image) {
    const std::string file = (Paths::resourcesPath() / image).string();
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image convert the file to RGBA, whatever count it writes to
    // channels, and the unique_ptr frees the pixels when Load returns.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        Log::Warning("The sprite image " + file + " cannot be read (" + stbi_failure_reason() +
                     "); drawing its swatch instead");
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps, and with only level 0 uploaded the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace platform

/*
 * Stores a sprite's description and derives its short name from its path.
 */
#include "platform/ui/widgets/Sprite.h"

namespace platform {

Sprite::Sprite(std::string path, Vector2 size, float pixelsPerUnit, Vector2 pivot, Vector4 border,
               std::string image, Color color)
    : path_(std::move(path)),
      size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      pivot_(pivot),
      border_(border),
      image_(std::move(image)),
      color_(color) {}

std::string Sprite::name() const {
    // "Icons/Coin" gives "Coin"; a path without a slash is already the name.
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace platform

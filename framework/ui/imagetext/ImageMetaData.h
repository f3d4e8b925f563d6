#pragma once

#include <memory>
#include <string>

#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/Sprite.h"

namespace platform {
class FieldVisitor;
}

namespace Orrivane::UI {

// One character of a theme: where its sprite is, the sprite itself, its pivot and its size.
struct ImageMetaData {
    // Resource path of the sprite.
    std::string _characterImagePaths;
    std::shared_ptr<const platform::Sprite> _sprite;
    platform::Vector2 _pivot{0.5f, 0.0f};
    platform::Vector2 _size{100.0f, 100.0f};

    const std::string& CharacterImagePath() const { return _characterImagePaths; }
    const std::shared_ptr<const platform::Sprite>& Sprite() const { return _sprite; }
    platform::Vector2 Pivot() const { return _pivot; }
    platform::Vector2 Size() const { return _size; }

    void Serialize(platform::FieldVisitor& visitor);
};

}  // namespace Orrivane::UI

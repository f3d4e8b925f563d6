#pragma once

#include <memory>
#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/SpriteLibrary.h"

namespace platform {

// A sprite field in a file is the sprite's path ("Icons/Coin") or null; a copy shares the sprite.
template <>
struct FieldIO<std::shared_ptr<const Sprite>> {
    static constexpr bool kNullable = true;
    static void Read(const nlohmann::json& json, std::shared_ptr<const Sprite>& value,
                     FieldVisitor& visitor) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        const std::string path = json.get<std::string>();
        value = SpriteLibrary::Load(path);
        if (!value) {
            Log::Error(visitor.owner() + ": no sprite \"" + path + "\"");
        }
    }
    static nlohmann::json Write(const std::shared_ptr<const Sprite>& value, FieldVisitor& /*visitor*/) {
        return value ? nlohmann::json(value->path()) : nlohmann::json();
    }
    static void Copy(const std::shared_ptr<const Sprite>& from, std::shared_ptr<const Sprite>& to,
                     FieldVisitor& /*visitor*/) {
        to = from;
    }
};

}  // namespace platform

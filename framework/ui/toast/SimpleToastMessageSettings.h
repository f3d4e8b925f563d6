#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/objects/ScriptableObject.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Util::STM {

// The look of the toast messages, shipped as the settings asset "Orrivane/SimpleToastMessageSettings".
class SimpleToastMessageSettings : public platform::ScriptableObject {
public:
    // Where the asset is under the resources.
    static constexpr const char* PATH = "Orrivane/SimpleToastMessageSettings";

    // Background sprite, or none to keep the template's.
    std::shared_ptr<const platform::Sprite> _bgSprite;
    // Background colour.
    platform::Color _bgColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Offset of the toast from where the template places it.
    platform::Vector2 _posOffset = platform::Vector2::zero();
    // Font asset of the label, by name.
    std::string _fontAsset;
    // Material of that font, by name.
    std::string _fontMaterial;
    // Sorting order of the toast's canvas.
    std::int32_t _sortingOrder = 20;

    const std::shared_ptr<const platform::Sprite>& BgSprite() const { return _bgSprite; }
    platform::Color BgColor() const { return _bgColor; }
    platform::Vector2 PositionOffset() const { return _posOffset; }
    const std::string& FontAsset() const { return _fontAsset; }
    const std::string& FontMaterial() const { return _fontMaterial; }
    std::int32_t SortingOrder() const { return _sortingOrder; }

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::Util::STM

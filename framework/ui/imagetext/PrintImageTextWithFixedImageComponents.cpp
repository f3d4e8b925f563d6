/*
 * Shows a number by switching on images that are already in place, one for each digit, instead of
 * creating glyph objects. A print first turns the bound images off, then splits the number into
 * characters, checks that they fit and fills the row from index 0, so images past the last digit
 * stay hidden.
 */
#include "framework/ui/imagetext/PrintImageTextWithFixedImageComponents.h"

#include <string>

#include "framework/ui/imagetext/ImageTextDigits.h"
#include "framework/ui/imagetext/ImageTextManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::UI {

void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int damage) {
    for (const auto& image : _printImages) {
        if (image) {
            image->gameObject().SetActive(false);
        }
    }
    if (damage < 0) {
        return;
    }
    const std::vector<CharacterType> digits = ImageTextDigits::Of(static_cast<std::int64_t>(damage), false);
    // With three images, 1234 stops here with the row already hidden, while 57 fills images 0 and
    // 1 and leaves image 2 off.
    if (digits.size() > _printImages.size()) {
        platform::Log::Error("[PrintImageTextWithFixedImageComponents] " + std::to_string(damage) +
                             " has more digits than " + std::to_string(_printImages.size()) + " images");
        return;
    }
    ImageTextManager& manager = ImageTextManager::Instance();
    for (std::size_t j = 0; j < digits.size(); ++j) {
        if (platform::Image* image = _printImages[j].Get()) {
            image->set_sprite(manager.GetTargetSprite(ImageTextTheme::Theme01, digits[j]));
            image->gameObject().SetActive(true);
        }
    }
}

void PrintImageTextWithFixedImageComponents::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_printImages", _printImages);
}

}  // namespace Orrivane::UI

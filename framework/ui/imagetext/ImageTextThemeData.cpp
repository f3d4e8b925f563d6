/*
 * Looks up one character's path, sprite, pivot or size by index, with every getter going through
 * At so that they share one bounds check.
 */
#include "framework/ui/imagetext/ImageTextThemeData.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::UI {

std::string ImageTextThemeData::GetProperPath(int index) const {
    return At(index).CharacterImagePath();
}

std::shared_ptr<const platform::Sprite> ImageTextThemeData::GetProperSprite(int index) const {
    return At(index).Sprite();
}

platform::Vector2 ImageTextThemeData::GetProperPivot(int index) const {
    return At(index).Pivot();
}

platform::Vector2 ImageTextThemeData::GetProperSize(int index) const {
    return At(index).Size();
}

void ImageTextThemeData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_theme", _theme);
    visitor.Field("_characterImageMetaDatas", _characterImageMetaDatas);
}

const ImageMetaData& ImageTextThemeData::At(int index) const {
    static const ImageMetaData beyond;
    // With 14 entries, 0 to 13 are read from the list; -1 and 14 yield the static default entry,
    // whose reference stays valid after the call.
    return index >= 0 && index < GetImagePathCounts()
               ? _characterImageMetaDatas[static_cast<std::size_t>(index)]
               : beyond;
}

}  // namespace Orrivane::UI

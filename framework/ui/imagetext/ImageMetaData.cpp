/*
 * Visits a character's four fields by name; path and sprite are separate fields, and neither is
 * derived from the other here.
 */
#include "framework/ui/imagetext/ImageMetaData.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::UI {

void ImageMetaData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_characterImagePaths", _characterImagePaths);
    visitor.Field("_sprite", _sprite);
    visitor.Field("_pivot", _pivot);
    visitor.Field("_size", _size);
}

}  // namespace Orrivane::UI

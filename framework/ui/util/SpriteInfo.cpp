/*
 * Hands a sprite's name and its two scales to the field visitor under their member names.
 */
#include "framework/ui/util/SpriteInfo.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void SpriteInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("scale_x", scale_x);
    visitor.Field("scale_y", scale_y);
}

}  // namespace Orrivane::Util

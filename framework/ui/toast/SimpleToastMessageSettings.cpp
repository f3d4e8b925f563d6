/*
 * Hands the toast's look to the field visitor, each field under its member name; these names are
 * keys, so they must agree with the asset's.
 */
#include "framework/ui/toast/SimpleToastMessageSettings.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::Util::STM {

void SimpleToastMessageSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_bgSprite", _bgSprite);
    visitor.Field("_bgColor", _bgColor);
    visitor.Field("_posOffset", _posOffset);
    visitor.Field("_fontAsset", _fontAsset);
    visitor.Field("_fontMaterial", _fontMaterial);
    visitor.Field("_sortingOrder", _sortingOrder);
}

}  // namespace Orrivane::Util::STM

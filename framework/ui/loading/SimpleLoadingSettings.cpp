/*
 * Lists the settings' fields for the visitor and builds the fallback without groups. The accessors
 * depend on hasGroups_, which Serialize does not list, so a loaded asset keeps the default of
 * true.
 */
#include "framework/ui/loading/SimpleLoadingSettings.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::Util {

void SimpleLoadingSettings::FullOfScreen::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("DimdColor", DimdColor);
    visitor.Field("Thumbnail", Thumbnail);
    visitor.Field("Duration_show", Duration_show);
    visitor.Field("Duration_hide", Duration_hide);
}

void SimpleLoadingSettings::PartsOfScreen::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("DimdColor", DimdColor);
    visitor.Field("LoadingIcon", LoadingIcon);
    visitor.Field("DirectingStyle", DirectingStyle);
    visitor.Field("DirectingSpeed", DirectingSpeed);
}

std::unique_ptr<SimpleLoadingSettings> SimpleLoadingSettings::Empty() {
    auto settings = std::make_unique<SimpleLoadingSettings>();
    // Both structs still hold their default values, but the accessors now return nullptr, and
    // readers must test for that before using a group.
    settings->hasGroups_ = false;
    return settings;
}

void SimpleLoadingSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_fullOfScreen", _fullOfScreen);
    visitor.Field("_partsOfScreen", _partsOfScreen);
}

}  // namespace Orrivane::Util

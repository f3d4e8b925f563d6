/*
 * Lists the theme for the field visitor under the key "_theme".
 */
#include "framework/ui/imagetext/ThemeModule.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::UI {

void ThemeModule::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_theme", _theme);
}

}  // namespace Orrivane::UI

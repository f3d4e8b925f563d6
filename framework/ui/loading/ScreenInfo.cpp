/*
 * Switches a form's object on or off, doing nothing when it is unbound, and lists the five bound
 * parts for the field visitor.
 */
#include "framework/ui/loading/ScreenInfo.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void ScreenInfo::SetActive(bool active) const {
    if (Self) {
        Self->SetActive(active);
    }
}

void ScreenInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Self", Self);
    visitor.Field("CanvasGroup", CanvasGroup);
    visitor.Field("Dimd", Dimd);
    visitor.Field("Thumbnail", Thumbnail);
    visitor.Field("ThumbnailRtf", ThumbnailRtf);
}

}  // namespace Orrivane::Util

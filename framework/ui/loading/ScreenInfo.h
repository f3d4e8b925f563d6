#pragma once

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::Util {

// The parts of one form of the loading overlay, as its template binds them.
struct ScreenInfo {
    // The form's object, active while the form shows.
    platform::Ref<platform::GameObject> Self;
    // Its alpha.
    platform::Ref<platform::CanvasGroup> CanvasGroup;
    // The dimming layer.
    platform::Ref<platform::Image> Dimd;
    // The picture (full screen) or the icon (parts of screen).
    platform::Ref<platform::Image> Thumbnail;
    // The picture's or icon's rectangle.
    platform::Ref<platform::RectTransform> ThumbnailRtf;

    // Whether every part is bound.
    bool IsComplete() const { return Self && CanvasGroup && Dimd && Thumbnail && ThumbnailRtf; }
    // Activates or deactivates the form's object.
    void SetActive(bool active) const;

    void Serialize(platform::FieldVisitor& visitor);
};

}  // namespace Orrivane::Util

/*
 * Switches a badge image on and off; both public calls go through Show, which does nothing when
 * SceneReference::Get returns no image.
 */
#include "game/data/RedDot.h"

#include "game/data/SceneReference.h"
#include "platform/core/FieldIO.h"

void RedDot::Activate() {
    Show(true);
}

void RedDot::DeActivate() {
    Show(false);
}

void RedDot::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("redDotImage", redDotImage);
}

void RedDot::Show(bool shown) {
    if (platform::Image* image = TALMERIX::SceneReference::Get(redDotImage, *this, "redDotImage")) {
        image->set_enabled(shown);
    }
}

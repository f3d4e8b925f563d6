/*
 * Switches the badge through its image's enabled flag, with both public methods sharing Show;
 * without an image, neither does anything.
 */
#include "game/data/components/RedDot.h"

#include "game/data/vocabulary/SceneReference.h"
#include "platform/core/objects/FieldIO.h"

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

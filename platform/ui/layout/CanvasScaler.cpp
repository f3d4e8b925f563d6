/*
 * Works out a scale factor from the screen size and the settings and hands it to the canvas on the
 * same object, both on enabling and on each Update. The canvas then refits itself, so this class
 * never touches the rectangle.
 */
#include "platform/ui/layout/CanvasScaler.h"

#include "platform/core/loop/Screen.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/Canvas.h"

namespace platform {

float CanvasScaler::ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    // The negated test also catches NaN, and keeps zero out of the divisions and logarithms below.
    if (!(reference.x > 0.0f && reference.y > 0.0f && screen.x > 0.0f && screen.y > 0.0f)) {
        return 1.0f;
    }
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            // For 1600 x 600 against 800 x 600 the ratios are 2 and 1. Expand takes 1, so the
            // canvas is never smaller than the reference; Shrink takes 2, so it is never larger.
            return Mathf::Min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // On a log scale, opposite ratios cancel: 2 and 0.5 become 1 and -1, which a match of 0.5
    // blends to 0, giving scale 1 where a plain average gives 1.25.
    const float blend = Mathf::Lerp(Mathf::Log(byWidth, 2.0f), Mathf::Log(byHeight, 2.0f), match);
    return Mathf::Pow(2.0f, blend);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || canvas->renderMode() == RenderMode::WorldSpace) {
        return;
    }
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float scale = uiScaleMode_ == ScaleMode::ConstantPixelSize
                            ? scaleFactor_
                            : ScaleFor(screen, referenceResolution_, screenMatchMode_, matchWidthOrHeight_);
    // Setting the factor refits the canvas, so an equal value is not set again.
    if (canvas->scaleFactor() != scale) {
        canvas->set_scaleFactor(scale);
    }
}

void CanvasScaler::Serialize(FieldVisitor& visitor) {
    visitor.Field("uiScaleMode", uiScaleMode_);
    visitor.Field("scaleFactor", scaleFactor_);
    visitor.Field("referenceResolution", referenceResolution_);
    visitor.Field("screenMatchMode", screenMatchMode_);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight_);
}

}  // namespace platform

#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Vector2.h"

namespace platform {

// Sets its canvas's scale factor each frame: a constant one, or one that fits a reference resolution to
// the screen.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    // The scale that fits `reference` to `screen`: blending the width and height ratios on a log scale
    // by `match` (0 width, 1 height), or the smaller (Expand) or larger (Shrink) of them. A reference
    // that is not positive answers 1.
    static float ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

    // A constant factor, or one fitted to the screen.
    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float factor) { scaleFactor_ = factor; }
    // The resolution the interface was laid out for (ScaleWithScreenSize).
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    // How the width and height ratios combine.
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // Applies the scale to the canvas on this object.
    void Handle();

    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_ = Vector2(800.0f, 600.0f);
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace platform

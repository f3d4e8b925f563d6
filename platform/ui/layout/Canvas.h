#pragma once

#include <optional>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class GameObject;

// How a canvas is placed: over the screen, in front of a camera, or as an object of the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of an interface tree. A screen-space root canvas covers the screen: its world space is screen
// pixels, its rectangle the screen divided by the scale factor. A camera canvas is placed the same way
// headless, as its hits land where an overlay's would; a world-space canvas is an ordinary object.
class Canvas final : public Behaviour {
public:
    // The nearest enabled canvas on the object or above it, or nullptr.
    static Canvas* Of(const GameObject& object);

    // Over the screen, before a camera, or in the world.
    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode);
    // Higher orders draw later, in front, and are hit first.
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with this set sorts by its own order instead of its root's.
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool value) { overrideSorting_ = value; }
    // Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float factor);
    // Sprite pixels per canvas unit at pixels-per-unit 1 (native sizes).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // The camera of a camera or world-space canvas (the render layer's camera component).
    Ref<Component> worldCamera() const { return worldCamera_; }
    void set_worldCamera(Component* camera) { worldCamera_ = Ref<Component>(camera); }

    // True when no enabled canvas lies above this one.
    bool isRootCanvas() const;
    // The topmost canvas of this tree.
    Canvas& rootCanvas();
    // The order hits sort by: its own when root or overriding, else its parent canvas's.
    int effectiveSortingOrder() const;
    // Makes a screen-space root cover the screen at the current scale factor. A canvas that covered the
    // screen and is no root any more (hung in another canvas) takes back the rectangle it had before,
    // except where someone changed it since.
    void Fit();

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    // What a fit drives: the rectangle's size and pivot, and the object's scale and place.
    struct Placement {
        Vector2 sizeDelta;
        Vector2 pivot;
        Vector3 localScale;
        Vector3 localPosition;
    };

    Canvas* parentCanvas() const;
    Placement placement() const;
    void GiveBackOwnPlacement();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Ref<Component> worldCamera_;
    // The placement before the canvas first covered the screen, and the one it covered it with; unset while
    // the canvas does not cover the screen.
    std::optional<Placement> own_;
    Placement fitted_;
};

}  // namespace platform

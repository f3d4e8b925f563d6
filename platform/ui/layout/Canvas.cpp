/*
 * Finds canvases by walking up the transform tree and keeps a screen-space root stretched over the
 * screen. Fit is the centre: enabling, each Update and changes of mode or scale factor all lead to
 * it. It saves the object's own placement before first overriding it, and hands it back once an
 * enabled canvas appears above. Nothing about the parent is cached, so reparenting or disabling a
 * canvas shows at the next query.
 */
#include "platform/ui/layout/Canvas.h"

#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

// The object's own canvas counts too, and a disabled one is passed over in favour of one further
// up.
Canvas* Canvas::Of(const GameObject& object) {
    // Asked every frame by every root canvas: walks the components in place instead of listing them.
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            Canvas* canvas = LayoutCast<Canvas>::Of(*component);
            if (canvas != nullptr && canvas->IsAlive() && canvas->enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

void Canvas::set_renderMode(RenderMode mode) {
    renderMode_ = mode;
    Fit();
}

void Canvas::set_scaleFactor(float factor) {
    // Written as a negated test so that NaN is refused as well; Fit divides by this factor.
    if (!(factor > 0.0f)) {
        Log::Error("Canvas " + name() + ": scale factor " + std::to_string(factor) +
                   " is not positive; using 1");
        factor = 1.0f;
    }
    scaleFactor_ = factor;
    Fit();
}

Canvas* Canvas::parentCanvas() const {
    const Transform* parent = transform().parent();
    // Starts at the parent, since a search from this object would find this canvas itself.
    return parent ? Of(parent->gameObject()) : nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* at = this;
    while (Canvas* parent = at->parentCanvas()) {
        at = parent;
    }
    return *at;
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* parent = parentCanvas();
    // The recursion climbs until a canvas overrides or is the root. With root order 5, a nested
    // canvas of order 9 answers 5, or 9 when it overrides.
    return parent == nullptr || overrideSorting_ ? sortingOrder_ : parent->effectiveSortingOrder();
}

Canvas::Placement Canvas::placement() const {
    const RectTransform& rect = RectTransform::Of(gameObject());
    return {rect.sizeDelta(), rect.pivot(), transform().localScale(), transform().localPosition()};
}

void Canvas::Fit() {
    if (renderMode_ == RenderMode::WorldSpace) {
        return;
    }
    if (!isRootCanvas()) {
        GiveBackOwnPlacement();
        return;
    }
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A 1920 x 1080 screen at factor 2 gives a 960 x 540 rectangle scaled by 2 and centred at
    // (960, 540).
    const Placement covering{screen / scaleFactor_, Vector2(0.5f, 0.5f),
                             Vector3(scaleFactor_, scaleFactor_, scaleFactor_),
                             Vector3(screen.x / 2.0f, screen.y / 2.0f, 0.0f)};
    const Placement now = placement();
    // Fit runs every frame, so a canvas that already covers the screen is left without writing to
    // its transform.
    if (now.sizeDelta == covering.sizeDelta && now.localScale == covering.localScale &&
        now.localPosition == covering.localPosition && now.pivot == covering.pivot) {
        return;
    }
    // Saved only at the first fit. A later resize or scale change would otherwise store an earlier
    // fit as the canvas's own placement.
    if (!own_) {
        own_ = now;
    }
    fitted_ = covering;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.set_pivot(covering.pivot);
    rect.set_sizeDelta(covering.sizeDelta);
    transform().set_localScale(covering.localScale);
    transform().set_localPosition(covering.localPosition);
    transform().set_localRotation(Quaternion::identity());
}

void Canvas::GiveBackOwnPlacement() {
    if (!own_) {
        return;
    }
    const Placement now = placement();
    RectTransform& rect = RectTransform::Of(gameObject());
    // Each value is compared by itself: one that still equals the fit is restored, one changed
    // since then is kept.
    if (now.pivot == fitted_.pivot) {
        rect.set_pivot(own_->pivot);
    }
    if (now.sizeDelta == fitted_.sizeDelta) {
        rect.set_sizeDelta(own_->sizeDelta);
    }
    if (now.localScale == fitted_.localScale) {
        transform().set_localScale(own_->localScale);
    }
    if (now.localPosition == fitted_.localPosition) {
        transform().set_localPosition(own_->localPosition);
    }
    // Later calls now do nothing, and the canvas saves its placement afresh if it becomes a root
    // again.
    own_.reset();
}

void Canvas::Serialize(FieldVisitor& visitor) {
    visitor.Field("renderMode", renderMode_);
    visitor.Field("sortingOrder", sortingOrder_);
    visitor.Field("overrideSorting", overrideSorting_);
    visitor.Field("scaleFactor", scaleFactor_);
    visitor.Field("referencePixelsPerUnit", referencePixelsPerUnit_);
    visitor.Field("worldCamera", worldCamera_);
}

}  // namespace platform

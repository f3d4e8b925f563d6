/*
 * Asks LayoutUtility for the minimum or preferred size of its own object and applies it to its own
 * rectangle, one axis at a time. LateUpdate passes the work to LayoutRebuilder, with settled_ as
 * the state carried between frames.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // An unconstrained axis keeps whatever size it has.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(gameObject(), axis)
                                                : LayoutUtility::GetSizes(gameObject(), axis).preferred;
    // Resizes under the current anchors, so the anchors stay as they are set.
    RectTransform::Of(gameObject())
        .SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::AddSettings(LayoutSnapshot& into) const {
    // The modes decide the resulting size, so they belong in the snapshot along with the rest of
    // the layout.
    into.Add(static_cast<int>(horizontalFit_));
    into.Add(static_cast<int>(verticalFit_));
}

void ContentSizeFitter::LateUpdate() {
    LayoutRebuilder::RebuildIfRoot(*this, settled_);
}

void ContentSizeFitter::Serialize(FieldVisitor& visitor) {
    visitor.Field("horizontalFit", horizontalFit_);
    visitor.Field("verticalFit", verticalFit_);
}

}  // namespace platform

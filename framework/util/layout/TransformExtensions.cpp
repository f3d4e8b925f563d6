/*
 * Computes headings in the horizontal plane and writes anchor and pivot presets. The overloads
 * taking a target transform pass its position on, and LookAt_OnlyYAxis applies the angle that
 * LookAngle_OnlyYAxis returns.
 */
#include "framework/util/layout/TransformExtensions.h"

#include <cmath>

#include "platform/runtime/maths/Quaternion.h"

namespace Orrivane::Util {

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

float TransformExtensions::LookAngle_OnlyYAxis(const platform::Transform& tf,
                                               const platform::Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.position());
}

float TransformExtensions::LookAngle_OnlyYAxis(const platform::Transform& tf, platform::Vector3 lookTarget) {
    const platform::Vector3 own = tf.position();
    // With x as the first argument the angle is measured from +z: an offset of 1 in x and 1 in z
    // gives 45 degrees, and -1 in x gives -45. A target straight above or below gives 0.
    return std::atan2(lookTarget.x - own.x, lookTarget.z - own.z) * kRadToDeg;
}

void TransformExtensions::LookAt_OnlyYAxis(platform::Transform& tf, const platform::Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.position());
}

void TransformExtensions::LookAt_OnlyYAxis(platform::Transform& tf, platform::Vector3 lookTarget) {
    tf.set_rotation(platform::Quaternion::Euler(0.0f, LookAngle_OnlyYAxis(tf, lookTarget), 0.0f));
}

void TransformExtensions::SetFullStretch(platform::RectTransform& src) {
    SetAnchor(src, AnchorType::FullStretch);
    src.set_sizeDelta({0.0f, 0.0f});
    src.set_anchoredPosition({0.0f, 0.0f});
}

void TransformExtensions::SetAnchor(platform::RectTransform& src, AnchorType type) {
    // The enum's number is the index, so AnchorJob must keep the order of AnchorType.
    const Anchors& anchors = AnchorJob[static_cast<std::size_t>(type)];
    src.set_anchorMin(anchors.min);
    src.set_anchorMax(anchors.max);
}

void TransformExtensions::SetAnchor(platform::RectTransform& src, platform::Rect rect) {
    src.set_anchorMin({rect.x, rect.y});
    // A rectangle at (0.25, 0) of size 0.5 by 1 gives a far corner of (0.75, 1).
    src.set_anchorMax({rect.x + rect.width, rect.y + rect.height});
}

void TransformExtensions::SetPivot(platform::RectTransform& src, PivotType type) {
    src.set_pivot(PivotJob[static_cast<std::size_t>(type)]);
}

}  // namespace Orrivane::Util

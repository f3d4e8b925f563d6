/*
 * Moves a transform along a sampled path, choosing local or world space once at construction.
 * Startup must run before Apply: it builds path_ from where the transform stands, and Apply reads
 * path_ without checking it. Apply then places the transform, records the waypoint and, when a
 * look-ahead was set, turns it.
 */
#include "platform/tween/PathPlugin.h"

#include <utility>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Quaternion.h"

namespace platform {

PathPlugin::PathPlugin(Transform& transform, bool local, std::vector<Vector3> waypoints, PathType type,
                       int resolution)
    : transform_(&transform),
      local_(local),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

Vector3 PathPlugin::position() const {
    return local_ ? transform_->localPosition() : transform_->position();
}

void PathPlugin::set_position(const Vector3& position) {
    if (local_) {
        transform_->set_localPosition(position);
    } else {
        transform_->set_position(position);
    }
}

void PathPlugin::Startup(bool relative) {
    const Vector3 start = position();
    std::vector<Vector3> points{start};
    for (const Vector3& waypoint : waypoints_) {
        // Offsets count from the start, not from the waypoint before: start x 1 with offsets 2 and
        // 3 gives 3 and 4.
        points.push_back(relative ? start + waypoint : waypoint);
    }
    path_.emplace(points, type_, resolution_);
}

void PathPlugin::Apply(float eased, int increments) {
    const Vector3 shift = (path_->PointAt(1.0f) - path_->PointAt(0.0f)) * static_cast<float>(increments);
    set_position(path_->PointAt(eased) + shift);
    waypoint_ = path_->WaypointAt(eased);
    if (lookAhead_ >= 0.0f) {
        // An ease may overshoot 0 to 1; the position follows it, the heading does not.
        LookAlong(Mathf::Clamp01(eased));
    }
}

void PathPlugin::LookAlong(float ratio) {
    // Past the end there is nothing ahead: keep the heading of the last stretch.
    const float ahead = Mathf::Max(lookAhead_, 0.0001f);
    // With ratio 0.95 and ahead 0.1 the samples are 0.9 and 1.0.
    const float from = Mathf::Min(ratio, 1.0f - ahead);
    Vector3 direction = path_->PointAt(from + ahead) - path_->PointAt(from);
    if (direction.sqrMagnitude() < Vector3::kEpsilonNormalSqrt) {
        return;
    }
    if (local_ && transform_->parent() != nullptr) {
        direction = transform_->parent()->TransformDirection(direction);
    }
    transform_->set_rotation(Quaternion::LookRotation(direction));
}

}  // namespace platform

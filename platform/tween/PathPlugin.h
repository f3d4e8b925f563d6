#pragma once

#include <optional>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/tween/PathType.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenPlugin.h"

namespace platform {

// Moves a transform along a path that starts where the transform stands when the tween starts and runs
// through the waypoints (world or local positions), at constant speed, optionally turning it to look
// along the way. Waypoint 0 is that start; supplied waypoint i is waypoint i + 1.
class PathPlugin final : public TweenPlugin {
private:
    Ref<Transform> transform_;
    bool local_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    float lookAhead_ = -1.0f;
    std::optional<TweenPath> path_;
    int waypoint_ = -1;

public:
    PathPlugin(Transform& transform, bool local, std::vector<Vector3> waypoints, PathType type,
               int resolution);

    // Builds the path from the transform's position; relative waypoints are offsets from it.
    void Startup(bool relative) override;
    // Places (and turns) the transform; each incremental loop moves the whole path on by start-to-end.
    void Apply(float eased, int increments) override;
    // The path's length.
    float Distance() const override { return path_ ? path_->length() : 0.0f; }
    // The last waypoint reached at the last Apply.
    int waypoint() const override { return waypoint_; }
    // Turns the transform to face the point `lookAhead` of the path ahead of it.
    void SetLookAhead(float lookAhead) override { lookAhead_ = lookAhead; }

private:
    Vector3 position() const;
    void set_position(const Vector3& position);
    void LookAlong(float ratio);
};

}  // namespace platform

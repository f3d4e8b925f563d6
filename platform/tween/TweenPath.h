#pragma once

#include <vector>

#include "platform/runtime/maths/Vector3.h"
#include "platform/tween/PathType.h"

namespace platform {

// The way a path tween follows: straight segments or a Catmull-Rom curve through every waypoint, measured
// along its length so that equal fractions of time cover equal distances. A curve is measured over
// `resolution` chords per segment; the waypoints are among the chord ends, so the way passes each exactly.
class TweenPath {
private:
    std::vector<Vector3> samples_;
    std::vector<float> distances_;
    std::vector<float> waypointDistances_;

public:
    // A path through `waypoints` in order (at least one).
    TweenPath(const std::vector<Vector3>& waypoints, PathType type, int resolution);

    // The length along the way.
    float length() const { return distances_.back(); }
    // The point `ratio` (0..1, clamped) of the length along the way.
    Vector3 PointAt(float ratio) const;
    // The index of the last waypoint at or before `ratio` of the length; 0 at the start.
    int WaypointAt(float ratio) const;

private:
    void AddSegment(const std::vector<Vector3>& waypoints, int segment, PathType type, int resolution);
    void AddSample(const Vector3& point);
};

}  // namespace platform

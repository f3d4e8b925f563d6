#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/runtime/maths/Mathf.h"

namespace platform {

namespace {

// The uniform Catmull-Rom segment from p1 to p2 at `t`.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The waypoint at `index`, mirrored past either end so that the curve leaves the first and reaches the
// last waypoint heading straight for its neighbour.
Vector3 Control(const std::vector<Vector3>& waypoints, int index) {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (index < 0) {
        return 2.0f * waypoints[0] - waypoints[std::min(1, last)];
    }
    if (index > last) {
        return 2.0f * waypoints[last] - waypoints[std::max(last - 1, 0)];
    }
    return waypoints[index];
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vector3>& waypoints, PathType type, int resolution) {
    AddSample(waypoints.front());
    waypointDistances_.push_back(0.0f);
    for (int segment = 0; segment + 1 < static_cast<int>(waypoints.size()); ++segment) {
        AddSegment(waypoints, segment, type, resolution);
        waypointDistances_.push_back(distances_.back());
    }
}

void TweenPath::AddSegment(const std::vector<Vector3>& waypoints, int segment, PathType type,
                           int resolution) {
    const int chords = type == PathType::CatmullRom ? std::max(resolution, 1) : 1;
    for (int i = 1; i < chords; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(chords);
        AddSample(CatmullRom(Control(waypoints, segment - 1), waypoints[segment], waypoints[segment + 1],
                             Control(waypoints, segment + 2), t));
    }
    AddSample(waypoints[segment + 1]);
}

void TweenPath::AddSample(const Vector3& point) {
    distances_.push_back(samples_.empty() ? 0.0f
                                          : distances_.back() + Vector3::Distance(samples_.back(), point));
    samples_.push_back(point);
}

Vector3 TweenPath::PointAt(float ratio) const {
    const float distance = Mathf::Clamp01(ratio) * length();
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    if (after == distances_.end()) {
        return samples_.back();
    }
    const auto index = static_cast<size_t>(after - distances_.begin());
    const float chord = distances_[index] - distances_[index - 1];
    return Vector3::Lerp(samples_[index - 1], samples_[index], (distance - distances_[index - 1]) / chord);
}

int TweenPath::WaypointAt(float ratio) const {
    // A little slack, so that a frame that lands on a waypoint but for rounding counts it as reached.
    const float distance = Mathf::Clamp01(ratio) * length() * (1.0f + 1e-5f);
    const auto after = std::upper_bound(waypointDistances_.begin(), waypointDistances_.end(), distance);
    return static_cast<int>(after - waypointDistances_.begin()) - 1;
}

}  // namespace platform

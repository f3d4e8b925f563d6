#pragma once

namespace platform {

// The shape a path tween draws between its waypoints.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace platform

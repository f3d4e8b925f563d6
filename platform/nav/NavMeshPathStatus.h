#pragma once

namespace platform {

// How far a computed path gets: to its destination, to the nearest reachable point, or nowhere.
enum class NavMeshPathStatus {
    PathComplete = 0,
    PathPartial = 1,
    PathInvalid = 2,
};

}  // namespace platform

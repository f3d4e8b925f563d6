#pragma once

namespace platform {

// How carefully an agent would steer round other agents, as scene files number it. Agents here do not
// avoid one another: each walks its own path, and the setting is kept for the files and for game code
// that reads it back.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

}  // namespace platform

/*
 * Lists the agent settings for a field visitor and repairs values the movement code can't work
 * with. Only the four float settings are checked; the area mask, the flags and the avoidance
 * values pass through as they are.
 */
#include "platform/nav/NavAgentSettings.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"

namespace platform {

namespace {

void KeepNonNegative(float& value, float fallback, const char* name, const std::string& owner) {
    // Written as a test for good values because every comparison with NaN is false: NaN falls
    // through to the fallback just as -1 does, where a test for value < 0 would let it pass.
    if (value >= 0.0f) {
        return;
    }
    Log::Error("NavMeshAgent on " + owner + ": " + name + " must be zero or more; using " +
               std::to_string(fallback));
    value = fallback;
}

}  // namespace

void NavAgentSettings::Serialize(FieldVisitor& visitor) {
    visitor.Field("speed", speed);
    visitor.Field("angularSpeed", angularSpeed);
    visitor.Field("acceleration", acceleration);
    visitor.Field("stoppingDistance", stoppingDistance);
    visitor.Field("autoBraking", autoBraking);
    visitor.Field("areaMask", areaMask);
    visitor.Field("updateRotation", updateRotation);
    visitor.Field("obstacleAvoidanceType", obstacleAvoidanceType);
    visitor.Field("avoidancePriority", avoidancePriority);
}

void NavAgentSettings::Sanitize(const std::string& owner) {
    const NavAgentSettings defaults;
    KeepNonNegative(speed, defaults.speed, "speed", owner);
    KeepNonNegative(angularSpeed, defaults.angularSpeed, "angularSpeed", owner);
    KeepNonNegative(acceleration, defaults.acceleration, "acceleration", owner);
    KeepNonNegative(stoppingDistance, defaults.stoppingDistance, "stoppingDistance", owner);
}

}  // namespace platform

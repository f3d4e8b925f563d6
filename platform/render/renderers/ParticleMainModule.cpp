/*
 * Hands a particle system's main settings to a field visitor by name. ParticleSystem::Serialize
 * passes its own visitor straight in, so these names share one level with the fields it adds
 * itself.
 */
#include "platform/render/renderers/ParticleMainModule.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/Transform.h"

namespace platform {

void ParticleMainModule::Serialize(FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("loop", loop);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("startLifetime", startLifetime);
    visitor.Field("startSpeed", startSpeed);
    visitor.Field("startSize", startSize);
    visitor.Field("startRotation", startRotation);
    visitor.Field("startColor", startColor);
    visitor.Field("maxParticles", maxParticles);
    visitor.Field("simulationSpace", simulationSpace);
    // Visited whatever the simulation space is, though ParticleSystem::Emit uses it only for
    // Custom.
    visitor.Field("customSimulationSpace", customSimulationSpace);
    visitor.Field("scalingMode", scalingMode);
    visitor.Field("useUnscaledTime", useUnscaledTime);
}

}  // namespace platform

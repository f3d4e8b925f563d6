#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"

namespace platform {

class FieldVisitor;
class Transform;

// Where a particle system keeps its particles: in its own space, in the world (they stay behind when the
// system moves), or in another transform's space.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
// Which scales act on the particles: the whole hierarchy's, the system's own, or only the emitter shape's.
enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

// The main settings of a particle system: its cycle, what every particle starts with, how many may live
// and in which space they move.
struct ParticleMainModule {
    // Seconds of one emission cycle, and whether emission starts over after it.
    float duration = 5.0f;
    bool loop = true;
    // Whether the effect plays each time its object becomes active.
    bool playOnAwake = true;
    // What each particle starts with: seconds to live, speed along the system's up axis, size, rotation in
    // degrees and colour.
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float startRotation = 0.0f;
    Color startColor = Color::white();
    // The most particles alive at once.
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // The space of Custom simulation; none simulates in the system's own space.
    Ref<Transform> customSimulationSpace;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    // Whether the system steps on the unscaled clock.
    bool useUnscaledTime = false;

    void Serialize(FieldVisitor& visitor);
};

}  // namespace platform

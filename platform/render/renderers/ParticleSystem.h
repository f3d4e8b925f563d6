#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/render/renderers/Particle.h"
#include "platform/render/renderers/ParticleMainModule.h"
#include "platform/render/renderers/ParticleTextureSheet.h"

namespace platform {

// An effect that emits for `duration` seconds (again and again when it loops) and whose particles live
// `startLifetime` seconds after they were emitted. Whether it emits and whether particles are left is
// worked out from the game clock, so headless runs pay nothing for effects nobody draws. The particles
// themselves exist only where something steps the system with Simulate (an interface graphic that draws
// them does so each frame): each step emits `rateOverTime` a second at the system's origin, moving along
// its up axis, while it plays.
class ParticleSystem final : public Behaviour {
private:
    ParticleMainModule main_;
    float rateOverTime_ = 10.0f;
    ParticleTextureSheet textureSheetAnimation_;
    bool playing_ = false;
    double startTime_ = 0.0;
    double stopTime_ = 0.0;
    double clearTime_ = 0.0;
    std::vector<Particle> particles_;
    // Seconds simulated in the current cycle, and the part of a particle owed to the next step.
    float simulatedTime_ = 0.0f;
    float emissionDebt_ = 0.0f;

public:
    // The main settings.
    ParticleMainModule& main() { return main_; }
    const ParticleMainModule& main() const { return main_; }
    // Particles emitted a second while it plays.
    float rateOverTime() const { return rateOverTime_; }
    void set_rateOverTime(float rate) { rateOverTime_ = rate; }
    // The texture-sheet animation of its particles.
    ParticleTextureSheet& textureSheetAnimation() { return textureSheetAnimation_; }
    const ParticleTextureSheet& textureSheetAnimation() const { return textureSheetAnimation_; }
    // Seconds of one emission cycle.
    float duration() const { return main_.duration; }
    void set_duration(float seconds) { main_.duration = seconds; }
    // Whether emission starts over at the end of each cycle.
    bool loop() const { return main_.loop; }
    void set_loop(bool loop) { main_.loop = loop; }
    // Whether the effect plays each time its object becomes active.
    bool playOnAwake() const { return main_.playOnAwake; }
    // Seconds a particle lives.
    float startLifetime() const { return main_.startLifetime; }

    // Starts emitting from the beginning of a cycle (children too unless told otherwise).
    void Play(bool withChildren = true);
    // Stops emitting; particles already out live their lifetime.
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Emitting now: played, not stopped, and still inside its cycle unless it loops.
    bool isPlaying() const;
    // Neither emitting nor showing particles.
    bool isStopped() const { return !isPlaying() && !hasParticles(); }
    // Whether particles are alive: emitted after the last Clear and younger than their lifetime.
    bool hasParticles() const;
    // Seconds into the current cycle.
    float time() const;

    // Steps the simulated particles by `seconds` (children too when asked): in steps of the fixed frame
    // when `fixedTimeStep`, else in one. `restart` first removes every particle and starts the cycle over.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // How many simulated particles are alive.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies the live particles, oldest first, into `buffer` as far as it reaches; answers how many.
    int GetParticles(std::vector<Particle>& buffer) const;

    // Plays when it plays on awake.
    void OnEnable() override;
    // Stops and clears: an inactive effect shows nothing.
    void OnDisable() override;
    // Lists the main settings flat ("duration", "loop", "startLifetime", ...), "rateOverTime" and
    // "textureSheetAnimation".
    void Serialize(FieldVisitor& visitor) override;

private:
    template <typename Step>
    void ForEachSystem(bool withChildren, Step step);
    double Elapsed() const;
    // When the last particle was (or is being) emitted.
    double LastEmission() const;
    // One simulation step: the living age and move, then the new ones are emitted.
    void Advance(float seconds);
    void Emit();
};

}  // namespace platform

#pragma once

#include "platform/core/objects/Behaviour.h"

namespace platform {

// An effect that emits for `duration` seconds (again and again when it loops) and whose particles live
// `startLifetime` seconds after they were emitted. Headless runs keep only the timing: whether it emits
// and whether particles are left, worked out from the game clock.
class ParticleSystem final : public Behaviour {
private:
    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    bool playing_ = false;
    double startTime_ = 0.0;
    double stopTime_ = 0.0;
    double clearTime_ = 0.0;

public:
    // Seconds of one emission cycle.
    float duration() const { return duration_; }
    void set_duration(float seconds) { duration_ = seconds; }
    // Whether emission starts over at the end of each cycle.
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }
    // Whether the effect plays each time its object becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    // Seconds a particle lives.
    float startLifetime() const { return startLifetime_; }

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

    // Plays when it plays on awake.
    void OnEnable() override;
    // Stops and clears: an inactive effect shows nothing.
    void OnDisable() override;
    // Lists "duration", "loop", "playOnAwake" and "startLifetime".
    void Serialize(FieldVisitor& visitor) override;

private:
    template <typename Step>
    void ForEachSystem(bool withChildren, Step step);
    double Elapsed() const;
    // When the last particle was (or is being) emitted.
    double LastEmission() const;
};

}  // namespace platform

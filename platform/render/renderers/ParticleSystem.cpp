/*
 * Runs a particle system along two tracks. Play, Stop and Clear note clock times, from which
 * isPlaying, hasParticles and time answer without looking at the particle list. Simulate changes
 * the particles themselves through Advance and Emit, and follows the cycle in simulatedTime_
 * instead of the clock. The tracks meet in playing_: Advance ages particles regardless, but emits
 * only while it is set.
 */
#include "platform/render/renderers/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/Transform.h"

namespace platform {

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.playing_ = true;
        // Playing again restarts the cycle clock but keeps the particles already alive.
        system.startTime_ = Time::time();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Must come before playing_ is cleared, because LastEmission then returns the old
        // stopTime_.
        system.stopTime_ = system.LastEmission();
        system.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.clearTime_ = Time::time();
        system.particles_.clear();
    });
}

bool ParticleSystem::isPlaying() const {
    // A system that doesn't loop stops counting as playing after its duration, even though
    // playing_ stays set.
    return playing_ && (main_.loop || Elapsed() < main_.duration);
}

bool ParticleSystem::hasParticles() const {
    const double lastEmission = LastEmission();
    // Without looping, a start at 10 with duration 5 and lifetime 5 last emits at 15, so particles
    // are reported until 20. A Clear at 16 ends that at once, as 15 is not after 16.
    return isPlaying() || (lastEmission > clearTime_ && Time::time() < lastEmission + main_.startLifetime);
}

float ParticleSystem::time() const {
    if (!playing_) {
        return 0.0f;
    }
    const double elapsed = Elapsed();
    // With a duration of 5, 12 seconds in reads as 2 when looping and stays at 5 otherwise.
    return static_cast<float>(main_.loop ? std::fmod(elapsed, main_.duration)
                                         : std::min<double>(elapsed, main_.duration));
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    // Stopping and clearing at the same clock time leaves the last emission no later than the
    // clear, so hasParticles turns false.
    Stop(false);
    Clear(false);
}

void ParticleSystem::Serialize(FieldVisitor& visitor) {
    main_.Serialize(visitor);
    visitor.Field("rateOverTime", rateOverTime_);
    visitor.Field("textureSheetAnimation", textureSheetAnimation_);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    ForEachSystem(withChildren, [seconds, restart, fixedTimeStep](ParticleSystem& system) {
        if (restart) {
            system.particles_.clear();
            system.simulatedTime_ = 0.0f;
            system.emissionDebt_ = 0.0f;
        }
        // A span of 0.05 with a fixed step of 0.02 runs as 0.02, 0.02 and 0.01; without fixed
        // steps the whole span is one step.
        const float step = fixedTimeStep ? Time::fixedDeltaTime() : seconds;
        float left = seconds;
        // The check on step keeps a zero fixed step from looping forever.
        while (left > 0.0f && step > 0.0f) {
            system.Advance(std::min(step, left));
            left -= step;
        }
    });
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The caller's buffer size is the limit: it isn't resized, and entries past the returned count
    // keep their old contents.
    const std::size_t count = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.position += particle.velocity * seconds;
    }
    // Expired particles go before emission, which frees their places under maxParticles within the
    // same step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    // Taken before the time moves on, so a step that begins inside the cycle emits for its full
    // length.
    const bool inCycle = main_.loop || simulatedTime_ < main_.duration;
    simulatedTime_ += seconds;
    if (main_.loop && main_.duration > 0.0f) {
        simulatedTime_ = std::fmod(simulatedTime_, main_.duration);
    }
    if (!playing_ || !inCycle) {
        return;
    }
    // A hair of slack, so that ten steps of a tenth of a particle make a whole one despite rounding.
    constexpr float kSlack = 1e-4f;
    // From zero debt, a rate of 10 over 0.25 seconds adds 2.5: two particles come out and 0.5
    // carries over to the next step.
    emissionDebt_ += rateOverTime_ * seconds;
    for (; emissionDebt_ >= 1.0f - kSlack; emissionDebt_ -= 1.0f) {
        // A full system still pays off its debt, so no burst follows when places free up.
        if (particleCount() < main_.maxParticles) {
            Emit();
        }
    }
}

void ParticleSystem::Emit() {
    // The values for Local space, kept also when Custom has no transform set or names the system's
    // own.
    Vector3 origin;
    Vector3 up = Vector3::up();
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        origin = transform().position();
        up = transform().up();
    } else if (main_.simulationSpace == ParticleSystemSimulationSpace::Custom &&
               main_.customSimulationSpace && main_.customSimulationSpace.Get() != &transform()) {
        // Position and direction are converted separately, as a direction must not pick up the
        // space's position.
        origin = main_.customSimulationSpace->InverseTransformPoint(transform().position());
        up = main_.customSimulationSpace->InverseTransformDirection(transform().up());
    }
    const float size = main_.startSize;
    // Remaining and total lifetime start out equal; Advance counts down only the first.
    particles_.push_back({origin, up * main_.startSpeed, main_.startRotation, Vector3(size, size, size),
                          main_.startColor, main_.startLifetime, main_.startLifetime});
}

template <typename Step>
void ParticleSystem::ForEachSystem(bool withChildren, Step step) {
    if (!withChildren) {
        step(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        step(*system);
    }
}

double ParticleSystem::Elapsed() const {
    return Time::time() - startTime_;
}

double ParticleSystem::LastEmission() const {
    if (!playing_) {
        return stopTime_;
    }
    const double now = Time::time();
    // A looping system is still emitting now; otherwise emission ended with the cycle, however
    // long ago that was.
    return main_.loop ? now : std::min(now, startTime_ + main_.duration);
}

}  // namespace platform

#include "platform/render/renderers/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"

namespace platform {

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.playing_ = true;
        system.startTime_ = Time::time();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.stopTime_ = system.LastEmission();
        system.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.clearTime_ = Time::time(); });
}

bool ParticleSystem::isPlaying() const {
    return playing_ && (loop_ || Elapsed() < duration_);
}

bool ParticleSystem::hasParticles() const {
    const double lastEmission = LastEmission();
    return isPlaying() || (lastEmission > clearTime_ && Time::time() < lastEmission + startLifetime_);
}

float ParticleSystem::time() const {
    if (!playing_) {
        return 0.0f;
    }
    const double elapsed = Elapsed();
    return static_cast<float>(loop_ ? std::fmod(elapsed, duration_) : std::min<double>(elapsed, duration_));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::Serialize(FieldVisitor& visitor) {
    visitor.Field("duration", duration_);
    visitor.Field("loop", loop_);
    visitor.Field("playOnAwake", playOnAwake_);
    visitor.Field("startLifetime", startLifetime_);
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
    return loop_ ? now : std::min(now, startTime_ + duration_);
}

}  // namespace platform

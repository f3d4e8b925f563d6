/*
 * Steps one clip at a time over its object's transforms. Each LateUpdate advances the playback,
 * sends the events it passed and then applies the pose of the time reached. The playing clip is a
 * pointer into the loaded library, so reading new fields stops playback before the library is
 * released.
 */
#include "platform/render/animation/Animation.h"

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"

namespace platform {

bool Animation::Play(const std::string& name) {
    const AnimatorController* library = Library();
    const AnimationClip* clip = library ? library->FindClip(name) : nullptr;
    if (clip == nullptr) {
        Log::Error("Animation on " + this->name() + ": no clip '" + name + "' to play");
        return false;
    }
    playing_ = clip;
    playback_.Start(clip, 0.0);
    ++generation_;
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    ++generation_;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing_ != nullptr && playing_->name() == name;
}

void Animation::Evaluate(float seconds) {
    if (playing_ == nullptr) {
        return;
    }
    const AnimationClip& clip = *playing_;
    const int generation = generation_;
    const Ref<Animation> self(this);
    // A receiver may destroy this component or start another clip. `self` is tested first, because
    // `generation_` can be read only while the component lives.
    events_.Send(gameObject(), playback_.Advance(static_cast<double>(seconds) * clip.speed()), clip.name(),
                 [&] { return self && generation == generation_; });
    if (!self || generation != generation_) {
        return;
    }
    bindings_.Apply(transform(), clip, playback_.sampleTime());
    // Tested after the pose is applied, so the clip's end is shown before playback stops.
    if (playback_.finished()) {
        Stop();
    }
}

void Animation::OnEnable() {
    if (playAutomatically_ && !clip_.empty()) {
        Play();
    }
}

void Animation::LateUpdate() {
    Evaluate(Time::deltaTime());
}

void Animation::Serialize(FieldVisitor& visitor) {
    visitor.Field("clips", clipsName_);
    visitor.Field("clip", clip_);
    visitor.Field("playAutomatically", playAutomatically_);
    if (visitor.reading()) {
        Stop();
        library_.reset();
        loaded_ = false;
    }
}

const AnimatorController* Animation::Library() {
    if (!loaded_) {
        // Set before loading, so a missing or damaged file is tried once rather than at every
        // Play.
        loaded_ = true;
        library_ = clipsName_.empty() ? nullptr : AnimatorController::Load(clipsName_);
    }
    return library_.get();
}

}  // namespace platform

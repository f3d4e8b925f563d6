/*
 * Ties a started play to its source, clip and end time, so a handle kept after the source moved on
 * to another clip neither reports nor stops the newer sound.
 */
#include "framework/app/audio/AudioPlayInfo.h"

#include <limits>

#include "platform/core/loop/Time.h"

namespace Orrivane::Core::Audio {

AudioPlayInfo::AudioPlayInfo(platform::AudioSource* source, float delay) : _source(source) {
    if (source == nullptr) {
        return;
    }
    _clip = platform::Ref<platform::AudioClip>(source->clip());
    // A 3-second clip started at time 10 with a delay of 0.5 finishes at 13.5.
    _finishAt = source->loop() || source->clip() == nullptr
                    ? std::numeric_limits<float>::max()
                    : platform::Time::time() + source->clip()->length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->clip() == _clip.Get() && _source->isPlaying() &&
           _finishAt >= platform::Time::time();
}

void AudioPlayInfo::Stop() const {
    if (IsPlaying()) {
        _source->Stop();
        _source->set_clip(nullptr);
    }
}

}  // namespace Orrivane::Core::Audio

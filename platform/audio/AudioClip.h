#pragma once

#include <string>

#include "platform/core/objects/Object.h"

namespace platform {

// A sound as the manifest describes it. Headless runs hold no samples, only what playback needs to keep
// time. A clip lives while a load handle holds it; sources refer to it through Ref, so releasing the last
// handle silences them.
class AudioClip : public Object {
private:
    std::string address_;
    float length_;
    bool audioDataLoaded_ = false;

public:
    // A clip loaded from `address`, named after its file name without the extension.
    AudioClip(std::string address, float length);

    // The address it was loaded by ("Assets/08.Audio/SFX/SE_Build.wav").
    const std::string& address() const { return address_; }
    // Seconds the clip lasts at pitch 1.
    float length() const { return length_; }
    // Whether the clip's samples are in memory (a clip plays either way; it loads them on its first play).
    bool audioDataLoaded() const { return audioDataLoaded_; }
    // Brings the samples into memory ahead of playing.
    void LoadAudioData() { audioDataLoaded_ = true; }
    // Frees the samples; a later play loads them again.
    void UnloadAudioData() { audioDataLoaded_ = false; }
};

}  // namespace platform

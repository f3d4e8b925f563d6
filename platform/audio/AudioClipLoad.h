#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLoadStatus.h"

namespace platform {

// One load by address, shared by every copy of its handle.
struct AudioClipLoad {
    // The address asked for.
    std::string address;
    // Where the load stands.
    AudioLoadStatus status = AudioLoadStatus::InProgress;
    // The loaded clip; this load's share of it, dropped on release.
    std::shared_ptr<AudioClip> clip;
    // Why the load failed; empty otherwise.
    std::string error;
    // Set by Release: the load no longer holds anything, even if it finishes later.
    bool released = false;
};

}  // namespace platform

/*
 * Covers the handle's empty state and its release, both working on the load record that copies
 * share.
 */
#include "platform/audio/AudioClipHandle.h"

#include <utility>

#include "platform/core/log/Log.h"

namespace platform {

// An already completed task lets code await an empty handle without hanging.
AudioClipHandle::AudioClipHandle() : completion_(Task<void>::CompletedTask()) {}

AudioClipHandle::AudioClipHandle(std::shared_ptr<AudioClipLoad> load, Task<void> completion)
    : load_(std::move(load)), completion_(std::move(completion)) {}

const std::string& AudioClipHandle::error() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return load_ ? load_->error : none;
}

void AudioClipHandle::Release() {
    if (!IsValid()) {
        Log::Warning("Attempted to release an invalid audio clip handle");
        return;
    }
    // The flag also stops a pending load from fetching its clip later.
    load_->released = true;
    load_->clip.reset();
}

}  // namespace platform

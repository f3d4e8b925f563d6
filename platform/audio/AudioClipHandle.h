#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLoad.h"
#include "platform/core/tasks/Task.h"

namespace platform {

// The caller's hold on an asynchronous clip load. Copies share the load; releasing through any of them
// releases it for all. Failures are values: a handle on an unknown address stays valid, is done with the
// status Failed and says why in `error`.
class AudioClipHandle {
private:
    std::shared_ptr<AudioClipLoad> load_;
    Task<void> completion_;

public:
    // A handle on nothing: not valid.
    AudioClipHandle();
    // A handle on `load`, whose end `completion` marks.
    AudioClipHandle(std::shared_ptr<AudioClipLoad> load, Task<void> completion);

    // True from the load's start until it is released.
    bool IsValid() const { return load_ && !load_->released; }
    // True once the load finished, whether it found the clip or not.
    bool isDone() const { return load_ && load_->status != AudioLoadStatus::InProgress; }
    // Where the load stands.
    AudioLoadStatus status() const { return load_ ? load_->status : AudioLoadStatus::Failed; }
    // The loaded clip, or nullptr (not loaded yet, failed, or released).
    AudioClip* clip() const { return load_ ? load_->clip.get() : nullptr; }
    // Why the load failed; empty otherwise.
    const std::string& error() const;
    // Ends when the load ends; never faults, so a task can await it and then read the status.
    const Task<void>& task() const { return completion_; }
    // Gives the clip back; once no valid handle holds it, it is unloaded and the sources playing it stop.
    // Releasing an invalid handle is logged and does nothing else.
    void Release();
};

}  // namespace platform

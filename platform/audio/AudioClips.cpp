/*
 * Turns addresses into shared clips, either at once or a frame later through a handle. Both ways
 * meet in Shared, whose map holds weak pointers, so the cache never keeps a clip alive by itself.
 */
#include "platform/audio/AudioClips.h"

#include <utility>

#include "platform/audio/AudioClipManifest.h"
#include "platform/core/tasks/Tasks.h"

namespace platform {

AudioClipHandle AudioClips::LoadAsync(const std::string& address) {
    auto load = std::make_shared<AudioClipLoad>();
    load->address = address;
    // The task gets its own share of the load, which therefore survives the wait even if the
    // caller drops the handle.
    Task<void> completion = LoadOnNextFrame(load);
    return AudioClipHandle(std::move(load), std::move(completion));
}

Task<void> AudioClips::LoadOnNextFrame(std::shared_ptr<AudioClipLoad> load) {
    co_await Tasks::NextFrame();
    // A load released during the wait takes no clip and keeps the status InProgress, though its
    // task still ends.
    if (!load->released) {
        Finish(*load);
    }
}

void AudioClips::Finish(AudioClipLoad& load) {
    load.clip = Shared(load.address);
    if (load.clip) {
        load.status = AudioLoadStatus::Succeeded;
        return;
    }
    load.status = AudioLoadStatus::Failed;
    load.error = "No audio clip at the address \"" + load.address + "\"";
}

std::shared_ptr<AudioClip> AudioClips::Shared(const std::string& address) {
    if (std::shared_ptr<AudioClip> held = loaded_[address].lock()) {
        return held;
    }
    const std::optional<float> length = AudioClipManifest::LengthOf(address);
    if (!length) {
        // The lookup above inserted an empty entry for this address, so it is removed again.
        loaded_.erase(address);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(address, *length);
    loaded_[address] = clip;
    return clip;
}

}  // namespace platform

#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipHandle.h"
#include "platform/audio/AudioClipLoad.h"

namespace platform {

// Loads clips by address ("Assets/08.Audio/BGM/BGM_1Stage.ogg") from the manifest, as the addressable
// assets of a device build: asynchronously, finishing on a later frame, with one clip shared by every
// load of the same address while any of them holds it.
class AudioClips {
private:
    // The clips some handle still holds, by address.
    static inline std::map<std::string, std::weak_ptr<AudioClip>> loaded_;

public:
    // Main thread, engine running: starts loading `address`; the load finishes at the next frame.
    static AudioClipHandle LoadAsync(const std::string& address);
    // Loads `address` at once, as clips bundled with the application's resources load: the clip shared
    // by every holder of the address, or none when the manifest does not know it.
    static std::shared_ptr<AudioClip> Load(const std::string& address) { return Shared(address); }

private:
    // Waits a frame, as a device's asset system would, then finishes the load unless it was released.
    static Task<void> LoadOnNextFrame(std::shared_ptr<AudioClipLoad> load);
    // Finishes `load`: the shared clip, a new one from the manifest, or a failure.
    static void Finish(AudioClipLoad& load);
    static std::shared_ptr<AudioClip> Shared(const std::string& address);
};

}  // namespace platform

#pragma once

namespace platform {

// Where an asynchronous clip load stands.
enum class AudioLoadStatus {
    InProgress,  // not finished yet
    Succeeded,   // the clip is there
    Failed,      // no clip: the address is unknown (see the handle's error)
};

}  // namespace platform

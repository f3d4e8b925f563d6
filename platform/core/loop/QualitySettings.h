#pragma once

namespace platform {

// Rendering quality switches the application sets at start-up.
class QualitySettings {
    static inline int vSyncCount_ = 1;

public:
    // Frames to wait for the display's refresh; 0 lets the target frame rate decide.
    static int vSyncCount() { return vSyncCount_; }
    static void set_vSyncCount(int count) { vSyncCount_ = count; }
};

}  // namespace platform

#pragma once

namespace platform {

// Registers the interface component types under their file names ("platform.Button"), once at start-up
// before any scene loads; registering again is harmless.
class UiTypes {
public:
    // Registers every interface type.
    static void Register();
};

}  // namespace platform

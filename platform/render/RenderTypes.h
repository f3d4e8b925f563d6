#pragma once

namespace platform {

// The component types of rendering, animation and cameras, registered under their file names
// ("platform.Animator") with the methods files may call on them.
class RenderTypes {
public:
    // Registers every type once; calling it again is harmless.
    static void Register();
};

}  // namespace platform

#pragma once

namespace platform {

// The component types of the services, registered under their file names ("platform.NativeInGameAd").
class ServiceTypes {
public:
    // Registers every type once; calling it again is harmless.
    static void Register();
};

}  // namespace platform

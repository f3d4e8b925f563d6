#pragma once

namespace Orrivane::Core {

// Registers the application shell's component and settings types with the type registry, so that the
// scene "Loader" can hold the app object and the loading screen and the build settings asset can be read. The
// executable calls it once at start-up, before the first scene loads.
class ShellTypes {
public:
    static void Register();
};

}  // namespace Orrivane::Core

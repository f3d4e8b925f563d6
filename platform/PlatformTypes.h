#pragma once

namespace platform {

// Registers every component and settings type of the platform with the type registry, so that scenes and
// templates can name them. The executable calls it once at start-up, before the first scene loads.
class PlatformTypes {
public:
    static void Register();
};

}  // namespace platform

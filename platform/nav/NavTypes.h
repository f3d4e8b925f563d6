#pragma once

namespace platform {

// The navigation component types, registered once at start-up before any scene loads.
class NavTypes {
public:
    // Registers "platform.NavMeshAgent" and "platform.NavMeshWalkable"; calling it again is harmless.
    static void Register();
};

}  // namespace platform

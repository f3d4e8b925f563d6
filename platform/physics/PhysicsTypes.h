#pragma once

namespace platform {

// Registers the physics component types with the type registry under "platform.<ClassName>", so that
// scenes and templates can carry them.
class PhysicsTypes {
public:
    // Safe to call more than once.
    static void Register();
};

}  // namespace platform

#pragma once

#include "platform/core/objects/Component.h"

namespace TALMERIX::Cheats {

// The developer tools (the cheat panel, its opener, the frame-rate label) exist in development builds
// only: they can wipe saves and grant currency. In any other build the tool's object is removed.
class DevelopmentOnly {
public:
    // True in a development build; otherwise removes `tool`'s object and answers false.
    static bool Keep(platform::Component& tool);
};

}  // namespace TALMERIX::Cheats

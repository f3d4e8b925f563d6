#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Platform {

// What the native plug-in of the iOS build calls by name.
class iOSPluginCallBacks : public platform::Behaviour {
public:
    // Opens the application's store page (a build setting), then quits. Without the setting nothing
    // opens (logged), and the application still quits.
    void OpenStore();
    // Quits the application.
    void QuitApplication();
};

}  // namespace TALMERIX::Platform

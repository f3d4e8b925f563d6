#pragma once

#include <string>

namespace Orrivane::Util {

// Scene loads that let go of every object kept through loads, except the application object.
class SceneUtil {
public:
    // Deactivates every active object and moves the root ones into the active scene, so that the next
    // load drops them; inactive objects are not found and stay where they are.
    static void CancelDontDestroyObject();
    // Drops the kept objects, keeps the application object active through the load, then replaces the
    // active scene with the scene `name`.
    static void LoadSceneCompletely(const std::string& name);
    // The same with the scene at `idx` of the build list.
    static void LoadSceneCompletely(int idx);

private:
    // Lets go of the kept objects and keeps the application object, active, through the next load.
    static void KeepOnlyTheApp();
};

}  // namespace Orrivane::Util

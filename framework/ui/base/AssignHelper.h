#pragma once

#include <memory>

#include "framework/ui/base/IClickEventable.h"
#include "platform/core/objects/Object.h"

namespace Orrivane::UIv2 {

// Holds the one view whose clicks are currently mounted.
class AssignHelper {
public:
    // Mounts `ui` and answers true; a missing view, or one whose object is gone, is logged and answers
    // false, keeping the view mounted before.
    static bool MountUI(IClickEventable* ui);
    // Unmounts `ui` when it is the mounted view; any other view changes nothing.
    static void UnmountUI(const IClickEventable* ui);
    // The mounted view, or nullptr (none mounted, or its object destroyed since).
    static IClickEventable* MountedScript();

private:
    static inline IClickEventable* _mountedScript = nullptr;
    // The liveness of the mounted view when it is a scene object, so that a destroyed one reads as none.
    static inline std::shared_ptr<platform::ObjectLife> mountedLife_;
};

}  // namespace Orrivane::UIv2

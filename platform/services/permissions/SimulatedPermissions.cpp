/*
 * Answers permission questions from a set filled from the settings and extended by granted
 * requests. A request is decided when it is made but takes effect only after the delay, so checks
 * in between still give the old answer.
 */
#include "platform/services/permissions/SimulatedPermissions.h"

#include <utility>
#include <vector>

namespace platform {

SimulatedPermissions::SimulatedPermissions() : SimulatedService("Permissions") {
    for (auto& permission : Setting<std::vector<std::string>>("granted", {})) {
        granted_.insert(std::move(permission));
    }
}

bool SimulatedPermissions::HasUserAuthorizedPermission(const std::string& permission) {
    const bool granted = granted_.contains(permission);
    Record("HasUserAuthorizedPermission", {{"permission", permission}, {"granted", granted}});
    return granted;
}

void SimulatedPermissions::RequestUserPermission(const std::string& permission,
                                                 std::function<void(bool granted)> answer) {
    Record("RequestUserPermission", {{"permission", permission}});
    // An entry for this very permission wins over the general "grantRequests", which is true when
    // unset.
    const bool grants = Setting<bool>("answers/" + permission, Setting<bool>("grantRequests", true));
    Later(Delay("requestDelay"), grants ? "OnPermissionGranted" : "OnPermissionDenied",
          {{"permission", permission}}, [this, permission, grants, answer = std::move(answer)] {
              // Stored before the answer, so the callback already finds the permission held. A
              // denial takes nothing away.
              if (grants) {
                  granted_.insert(permission);
              }
              answer(grants);
          });
}

}  // namespace platform

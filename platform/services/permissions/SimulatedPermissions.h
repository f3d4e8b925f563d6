#pragma once

#include <set>
#include <string>

#include "platform/services/SimulatedService.h"
#include "platform/services/permissions/Permissions.h"

namespace platform {

// Permissions offline: those listed in "granted" are held from the start; a request answers after
// "requestDelay" with the permission's entry in "answers", else "grantRequests". Settings: the
// "Permissions" section of services.json.
class SimulatedPermissions : public Permissions, private SimulatedService {
    std::set<std::string> granted_;

public:
    // Reads its settings from the current services.json.
    SimulatedPermissions();

    // The Permissions calls, simulated as above.
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission,
                               std::function<void(bool granted)> answer) override;
};

}  // namespace platform

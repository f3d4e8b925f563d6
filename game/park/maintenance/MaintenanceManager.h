#pragma once

#include <optional>
#include <vector>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Maintenance {

class MaintenanceSystem;
class MaintenanceUI;

// The stage's broken facilities, the header button that counts them, and the flag that makes the next
// roll break its ride.
class MaintenanceManager : public Singleton<MaintenanceManager> {
public:
    // The next ride to reach its cycle breaks; for the process, cleared by any repair.
    static inline bool ForcedFlag = false;
    // The broken facilities in the order they broke; made on first use.
    std::optional<std::vector<FacilityKeys>> MaintenanceOn;
    // The scene's maintenance systems in registration order.
    std::vector<platform::Ref<MaintenanceSystem>> _maintenanceSystem;
    // The header button.
    platform::Ref<MaintenanceUI> _maintenaceUI;

    // A new stage scene starts without a camera tour running.
    void Awake() override;
    // `key` broke: the header counts it and shows.
    void _maintenanceQueue_Add(FacilityKeys key);
    // `key` was repaired: the header counts again and hides when none is left.
    void _maintenanceQueue_Remove(FacilityKeys key);

private:
    void ShowCount();
};

}  // namespace TALMERIX::Maintenance

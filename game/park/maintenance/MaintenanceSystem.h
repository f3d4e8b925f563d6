#pragma once

#include "game/park/maintenance/MaintenaceType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
class Facility;
}  // namespace TALMERIX::Component::GameObjects::Buildings

namespace TALMERIX::Maintenance {

class MaintenanceTrigger;

// A facility's breakdowns: it counts the rides taken, rolls for a breakdown after each cycle, shows the
// repair pad while broken and repairs the facility.
class MaintenanceSystem : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;

    // The facility's building.
    platform::Ref<Building> building;
    // The facility's repair pad.
    platform::Ref<MaintenanceTrigger> _maintenaceTrigger;
    // `Repair` once the facility row is found.
    MaintenaceType _maintenaceType = MaintenaceType::None;
    // Rides between breakdown rolls, read once per scene.
    int _maintenaceCycle = 0;
    // Rides counted since the last roll or repair.
    int _rodeCount = 0;

    // Registers with the manager, reads the cycle and sets the pad up; from the facility's creation.
    void Initialize(Facility& facility);
    // One ride taken.
    void MaintenaceSystemCount();
    // Repairs the facility.
    void MaintenanceClear();
    // True while the repair pad shows.
    bool IsPadShown() const;

private:
    void BreakDown();
    int FailureProbability() const;
};

}  // namespace TALMERIX::Maintenance

#pragma once

#include <vector>

#include "game/characters/workers/MoveWorker.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Maintenance {
class MaintenanceTrigger;
}

namespace TALMERIX::Component::Worker {

// A repair worker: walks to the nearest broken ride's repair pad in its work area and stands on it in its
// repair pose until the pad reports the repair done; with nothing broken it goes home and sleeps.
class MaintenanceWorker : public MoveWorker {
public:
    using MaintenanceTrigger = TALMERIX::Maintenance::MaintenanceTrigger;

    // Pads found by the last search, and the one chosen.
    std::vector<platform::Ref<MaintenanceTrigger>> maintenanceList;
    platform::Ref<MaintenanceTrigger> nearMaintenance;

    void Awake() override;
    // Lists the pads in the work area and walks to the nearest active one, else home.
    void Finding() override;
    platform::Routine WaitForNavMeshArrival() override;
    // Repair workers go home only from their search.
    void GoToReturnPoint() override {}
    // Chooses the nearest active listed pad.
    void MaintenanceFunc();
    // Stands on the pad in the repair pose until its repair ends (or the pad goes), then searches again.
    platform::Task<void> Maintenance(platform::Ref<MaintenanceTrigger> _maintenance);

private:
    // Whether the walk now is the one home.
    bool goingHome_ = false;

    void ArriveHome();
    void ArriveAtPad();
};

}  // namespace TALMERIX::Component::Worker

#pragma once

#include <string>

#include "platform/core/tasks/Task.h"

// The park's side of a stage switch: the stops of the old park and the load of the next stage. The
// default form reaches the stage's own managers; tests hand the switch a recording one.
class StageSwitchPark {
public:
    virtual ~StageSwitchPark() = default;

    // Stops the visitor spawner and every spawned visitor; nothing without a spawner.
    virtual platform::Task<void> VisitorAllStop();
    // Stops every facility's routines.
    virtual platform::Task<void> BuildingAllStop();
    // Stops every worker and returns it to the pool.
    virtual platform::Task<void> WorkerAllStop();
    // Stops every pad's routines.
    virtual platform::Task<void> TriggerAllStop();
    // Loads the stage scene of that name through the stage load.
    virtual platform::Task<void> LoadSceneAsync(std::string sceneName);
};

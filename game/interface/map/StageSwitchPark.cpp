/*
 * Passes each step of a stage switch to the manager that does the work, looking that manager up
 * afresh on each call. Nothing is kept here, so one object can serve one switch after another.
 */
#include "game/interface/map/StageSwitchPark.h"

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/FacilityManager.h"

platform::Task<void> StageSwitchPark::VisitorAllStop() {
    // The spawner is held in a local, so the check and the wait use the same one; without it the
    // task simply ends.
    if (const auto spawner = TALMERIX::ProductionManager::Instance()._visitorSpawner) {
        co_await spawner->VisitorAllStop();
    }
}

platform::Task<void> StageSwitchPark::BuildingAllStop() {
    // The manager's task is handed straight back, so the caller waits on the real stop and not on
    // a wrapper around it.
    return FacilityManager::Instance().BuildingAllStop();
}

platform::Task<void> StageSwitchPark::WorkerAllStop() {
    return TALMERIX::WorkerManager::Instance().WorkerAllStop();
}

platform::Task<void> StageSwitchPark::TriggerAllStop() {
    return TALMERIX::Azurel::TriggerManager::Instance().TriggerAllStop();
}

platform::Task<void> StageSwitchPark::LoadSceneAsync(std::string sceneName) {
    return TALMERIX::Managers::ResourceLoadingSceneManager::LoadSceneAsync(std::move(sceneName));
}

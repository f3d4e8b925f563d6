#pragma once

#include <string>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/FacilityManager.h"
#include "platform/core/loop/Engine.h"

namespace testing_support {

// The stage change as the stage map makes it: the park's loops stop, then visitors, then facilities,
// workers and triggers, the target is saved as the selected stage and its scene loads; false when 30 s of
// frames did not see the load through.
inline bool SwitchStage(platform::Engine& engine, Enums::Stage target, const std::string& scene) {
    TALMERIX::ExtensionMethods::isCancel = true;
    bool done = false;
    [](Enums::Stage stage, const std::string& name, bool& finished) -> platform::Task<void> {
        if (const platform::Ref<TALMERIX::Component::Visitors::VisitorSpawner> spawner =
                TALMERIX::ProductionManager::Instance()._visitorSpawner) {
            co_await spawner->VisitorAllStop();
        }
        co_await FacilityManager::Instance().BuildingAllStop();
        co_await TALMERIX::WorkerManager::Instance().WorkerAllStop();
        co_await TALMERIX::Azurel::TriggerManager::Instance().TriggerAllStop();
        TALMERIX::DB::DataManager::user.SelectedStage = stage;
        TALMERIX::DB::DataManager::SaveUser_Data(false);
        co_await TALMERIX::Managers::ResourceLoadingSceneManager::LoadSceneAsync(name);
        finished = true;
    }(target, scene, done)
                                                                           .Forget();
    return engine.RunUntil(60 * 30, [&done] { return done; });
}

}  // namespace testing_support

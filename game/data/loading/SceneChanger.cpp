/*
 * Turns the stage selected in the user data into a scene name and either prepares that scene ahead
 * of time or starts its load.
 */
#include "game/data/loading/SceneChanger.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/runtime/records/Enum.h"

namespace {

std::string SelectedStage() {
    return platform::Enum<Enums::Stage>::Name(TALMERIX::DB::DataManager::user.SelectedStage);
}

}  // namespace

void SceneChanger::PrepareFirstStage() {
    const std::string stage = SelectedStage();
    if (platform::SceneManager::CanLoadScene(stage)) {
        platform::SceneManager::PrepareScene(stage);
    }
}

void SceneChanger::ChangeScene() {
    // The load is not awaited, so this may return well before the stage is playable.
    TALMERIX::Managers::ResourceLoadingSceneManager::LoadSceneAsync(SelectedStage()).Forget();
}

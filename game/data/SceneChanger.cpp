/*
 * Starts loading the scene named after the selected stage and returns without waiting for it to
 * finish.
 */
#include "game/data/SceneChanger.h"

#include "game/data/DataManager.h"
#include "game/data/ResourceLoadingSceneManager.h"
#include "platform/runtime/Enum.h"

void SceneChanger::ChangeScene() {
    const std::string stage =
        platform::Enum<Enums::Stage>::Name(TALMERIX::DB::DataManager::user.SelectedStage);
    TALMERIX::Managers::ResourceLoadingSceneManager::LoadSceneAsync(stage).Forget();
}

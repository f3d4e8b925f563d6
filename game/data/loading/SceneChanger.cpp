#include "game/data/loading/SceneChanger.h"

#include "game/data/boot/DataManager.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "platform/runtime/records/Enum.h"

void SceneChanger::ChangeScene() {
    const std::string stage =
        platform::Enum<Enums::Stage>::Name(TALMERIX::DB::DataManager::user.SelectedStage);
    TALMERIX::Managers::ResourceLoadingSceneManager::LoadSceneAsync(stage).Forget();
}

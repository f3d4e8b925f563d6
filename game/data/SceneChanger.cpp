#include "game/data/SceneChanger.h"

#include "platform/core/Log.h"

void SceneChanger::ChangeScene() {
    platform::Log::Info("[SceneChanger.ChangeScene] the stage load is not built yet");
}

/*
 * Prepares for a scene load by sweeping up active objects, then starts the load asynchronously.
 * The sweep makes no exception for the application object, so its registration has to come after
 * the sweep and before the load.
 */
#include "framework/util/SceneUtil.h"

#include <vector>

#include "framework/app/App.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/SceneManager.h"

namespace Orrivane::Util {

void SceneUtil::CancelDontDestroyObject() {
    std::vector<platform::Ref<platform::GameObject>> active;
    platform::GameObject::FindFirst([&active](platform::GameObject& object) {
        if (object.activeInHierarchy()) {
            active.emplace_back(&object);
        }
        // Answering false keeps the search going, so it visits further objects instead of stopping
        // at a match.
        return false;
    });
    platform::Scene& scene = platform::SceneManager::GetActiveScene();
    for (const platform::Ref<platform::GameObject>& object : active) {
        // Deactivating an earlier object may have destroyed this one.
        if (!object) {
            continue;
        }
        object->SetActive(false);
        if (object->transform().parent() == nullptr) {
            platform::SceneManager::MoveGameObjectToScene(*object, scene);
        }
    }
}

void SceneUtil::LoadSceneCompletely(const std::string& name) {
    KeepOnlyTheApp();
    platform::SceneManager::LoadSceneAsync(name);
}

void SceneUtil::LoadSceneCompletely(int idx) {
    KeepOnlyTheApp();
    platform::SceneManager::LoadSceneAsync(idx);
}

void SceneUtil::KeepOnlyTheApp() {
    CancelDontDestroyObject();
    Core::App::RegistDontDestroy();
}

}  // namespace Orrivane::Util

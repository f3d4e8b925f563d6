#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/vocabulary/Enums.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Managers {

// Loads a stage scene, either the first time from the loading scene "Loader" or at a stage change from
// another stage scene. The first load meets the loading screen through SceneChanger's flags.
class ResourceLoadingSceneManager {
    // The scene asked for.
    static inline std::string _sceneName;
    // The scene that was active when the load began.
    static inline std::string _prevScene;
    // The stage of the scene asked for.
    static inline Enums::Stage _stage = Enums::Stage::Stage1;

public:
    // How long a load waits for a service that should answer at once before it goes on without it.
    static constexpr float ServiceWaitSeconds = 30.0f;

    // Loads the stage scene `sceneName` ("Stage1" ... "Stage7") and makes its park playable. Any other
    // name logs "[SceneManager] failed load scene" and changes nothing.
    static platform::Task<void> LoadSceneAsync(std::string sceneName);

private:
    // The played stage of that exact name; nullopt for any other name and for stages without a scene.
    static std::optional<Enums::Stage> PlayedStage(const std::string& sceneName);
    static bool IsFirstLoad();
    static platform::Task<void> PrepareFirstLoad();
    static platform::Task<void> LoadPools();
    static platform::Task<void> LoadStageScene();
    static platform::Task<void> LetPlayerIn();
    static platform::Task<void> FinishFirstLoad();
    // Waits until `ready` holds; after `ServiceWaitSeconds` of real time logs that `service` did not
    // answer and goes on.
    static platform::Task<void> WaitForService(const std::function<bool()>& ready,
                                               const std::string& service);
};

}  // namespace TALMERIX::Managers

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/scenes/Scene.h"

namespace platform {

class GameObject;
class World;

// The loaded scenes: the active one and the one of objects that survive scene loads. A load replaces the
// active scene at the end of the frame it was asked in: the old scene's objects are destroyed, the new
// file's objects are created, and every Awake and OnEnable of the new scene runs, in file order, before
// any Start. After the first load the start hooks (StartHooks) run, still before any Start.
class SceneManager {
public:
    using SceneLoaded = std::function<void(Scene&)>;

private:
    World& world_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    // The scene a load replaced: destroyed objects may still point at it until their memory goes.
    std::unique_ptr<Scene> retired_;
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> pending_;
    // The listeners by id; `unloaded` tells the two kinds apart.
    struct Listener {
        bool unloaded;
        SceneLoaded call;
    };
    std::map<int, Listener> listeners_;
    int nextListenerId_ = 1;
    // Whether the start hooks ran: after this engine's first scene load.
    bool startHooksRan_ = false;

public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // The active scene (an empty "Untitled" scene until the first load).
    static Scene& GetActiveScene();
    // Asks for the scene assets/Scenes/<name>.json to replace the active scene; nullptr when no such scene
    // exists (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Asks for the scene at `buildIndex` of the build list (Application::buildScenes); nullptr, logged, for
    // an index outside the list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // How many scenes the build list holds.
    static int sceneCountInBuildSettings();
    // Whether a scene asset of that name exists.
    static bool CanLoadScene(const std::string& name);
    // Keeps a root object (and its tree) through later scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // Moves a root object (and its tree) into another loaded scene; a child or an unloaded scene is
    // refused (logged).
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Scenes whose objects are live: the active scene and the survivors' scene.
    static std::vector<Scene*> LoadedScenes();
    // Calls `listener` after each scene load, with the new scene; answers an id for removal.
    static int AddSceneLoaded(SceneLoaded listener);
    // Calls `listener` at each scene load once the old scene's objects are destroyed, before the new
    // scene's are made, with the old scene; answers an id for removal.
    static int AddSceneUnloaded(SceneLoaded listener);
    // Removes a listener of either kind.
    static void RemoveSceneListener(int id);

    // Engine side: carries out a pending load (end of frame).
    void FinishPendingLoad();
    // Engine side: makes the scene now, synchronously (start-up and tests).
    bool LoadNow(const std::string& name);

private:
    static SceneManager& Current();
    // Relinks the tree of `root` as the last root of `scene`, unless it is there already.
    static void MoveRoot(GameObject& root, Scene& scene);
    static int Listen(bool unloaded, SceneLoaded listener);
    // Calls the listeners of one kind, those there were when the call began.
    void Notify(bool unloaded, Scene& scene);
};

}  // namespace platform

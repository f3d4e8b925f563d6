#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/scenes/Scene.h"

namespace platform {

class GameObject;
class World;

// The loaded scenes: the active one and the one of objects that survive scene loads. A load replaces the
// active scene at the end of the frame it was asked in: the old scene's objects are destroyed, the new
// file's objects are created, and every Awake and OnEnable of the new scene runs, in file order, before
// any Start. After the first load the start hooks (StartHooks) run, still before any Start. A scene asked
// for ahead (PrepareScene) is read and parsed on a worker thread meanwhile, so that its load builds it at
// once; the load waits for that reading if it is not done, so a run takes the same frames either way.
class SceneManager {
public:
    using SceneLoaded = std::function<void(Scene&)>;

private:
    // A scene file as read: its document (null when there is none) and what was wrong with it, if anything.
    struct SceneFile {
        nlohmann::json document;
        std::string error;
    };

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
    // The scene being read ahead of its load, and its reading; the manager's end waits for the reading.
    std::string preparedName_;
    std::future<SceneFile> prepared_;
    // The freeing of the last loaded document, on a worker thread.
    std::future<void> discarded_;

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
    // Starts reading the scene asset <name> on a worker thread, for a load of it asked later: the load
    // builds the file as it stood when read. A scene prepared before and not loaded yet is dropped.
    static void PrepareScene(const std::string& name);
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
    // Reads and parses the scene file at `path`; any thread.
    static SceneFile ReadSceneFile(const std::string& name, const std::string& path);
    // The file of the scene `name`: its prepared reading, else read now.
    SceneFile TakeSceneFile(const std::string& name);
    // Frees a built scene's document on a worker thread: a stage's takes milliseconds to free.
    void Discard(nlohmann::json document);
    // Calls the listeners of one kind, those there were when the call began.
    void Notify(bool unloaded, Scene& scene);
};

}  // namespace platform

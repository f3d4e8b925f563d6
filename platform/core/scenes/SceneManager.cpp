/*
 * Holds the active scene and the survivors' scene, and swaps the active one when a load is carried
 * out. LoadSceneAsync only records a request; FinishPendingLoad later takes it and runs LoadNow,
 * which can also be called directly. LoadNow gets the document from PrepareScene's reading or from
 * the file, destroys the old scene, builds and links the new roots, and then activates them.
 * Listeners are told between the destruction and the building, and again after the activation. The
 * static methods reach the manager through the current Engine.
 */
#include "platform/core/scenes/SceneManager.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/scenes/StartHooks.h"
#include "platform/core/scenes/World.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

std::filesystem::path ScenePath(const std::string& name) {
    return Paths::assetsPath() / "Scenes" / (name + ".json");
}

}  // namespace

SceneManager::SceneManager(World& world)
    : world_(world),
      active_(std::make_unique<Scene>("Untitled")),
      survivors_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Both scenes count as loaded from the start, so objects can be moved into them before any
    // load.
    active_->set_isLoaded(true);
    survivors_->set_isLoaded(true);
}

// Destroying futures made by std::async waits for their tasks, so neither a reading nor a freeing
// outlives the manager.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return Engine::Current().scenes();
}

Scene& SceneManager::GetActiveScene() {
    return *Current().active_;
}

bool SceneManager::CanLoadScene(const std::string& name) {
    return Files::Exists(ScenePath(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::vector<std::string>& scenes = Application::buildScenes();
    // With 3 scenes in the list, 0 to 2 pass. The name found can still be refused by the overload
    // below if its file is missing.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: the build list holds " + std::to_string(scenes.size()) + " scenes");
        return nullptr;
    }
    return LoadSceneAsync(scenes[static_cast<std::size_t>(buildIndex)]);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Application::buildScenes().size());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!CanLoadScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene asset");
        return nullptr;
    }
    SceneManager& manager = Current();
    // One request is held at a time. If A and then B are asked for before the load is carried out,
    // A's operation is completed without A ever being made, so nobody is left waiting on it, and
    // only B is loaded.
    if (manager.pending_) {
        Log::Warning("Scene '" + name + "' replaces the load of '" + manager.pendingName_ +
                     "' asked this frame");
        manager.pending_->Complete();
    }
    manager.pendingName_ = name;
    manager.pending_ = std::make_shared<AsyncOperation>();
    return manager.pending_;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Goes up to the root first, so passing a child keeps the whole tree it belongs to.
    MoveRoot(object.transform().root().gameObject(), *Current().survivors_);
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.transform().parent() != nullptr) {
        Log::Error("'" + object.name() + "' couldn't be moved to scene '" + scene.name() +
                   "': only a root object can change scenes");
        return;
    }
    if (!scene.isLoaded()) {
        Log::Error("'" + object.name() + "' couldn't be moved to scene '" + scene.name() +
                   "': the scene is not loaded");
        return;
    }
    MoveRoot(object, scene);
}

void SceneManager::MoveRoot(GameObject& root, Scene& scene) {
    if (root.scene() == &scene) {
        return;
    }
    // The order matters: the root is unlinked while it still belongs to its old scene, and linked
    // once it belongs to the new one. The index -1 is out of range, which InsertRoot takes as the
    // end.
    root.transform().Unlink();
    World::AssignScene(root, &scene);
    root.transform().Link(nullptr, -1);
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneManager& manager = Current();
    // The retired scene is left out, as its objects have been destroyed.
    return {manager.active_.get(), manager.survivors_.get()};
}

int SceneManager::AddSceneLoaded(SceneLoaded listener) {
    return Listen(false, std::move(listener));
}

int SceneManager::AddSceneUnloaded(SceneLoaded listener) {
    return Listen(true, std::move(listener));
}

int SceneManager::Listen(bool unloaded, SceneLoaded listener) {
    SceneManager& manager = Current();
    // Both kinds of listener draw from one counter, so an id alone is enough to remove either. Ids
    // rise from 1, and the map therefore calls listeners in the order they were added.
    const int id = manager.nextListenerId_++;
    manager.listeners_.emplace(id, Listener{unloaded, std::move(listener)});
    return id;
}

void SceneManager::RemoveSceneListener(int id) {
    // An id that is unknown or already removed changes nothing.
    Current().listeners_.erase(id);
}

void SceneManager::Notify(bool unloaded, Scene& scene) {
    // Iterating over a copy lets a listener add or remove listeners while it is called. One
    // removed during the round is still called in it, and one added waits for the next.
    const std::map<int, Listener> listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        if (listener.unloaded == unloaded) {
            listener.call(scene);
        }
    }
}

void SceneManager::FinishPendingLoad() {
    if (!pending_) {
        return;
    }
    // The request is taken out before loading, so a LoadSceneAsync made from a hook or listener
    // during LoadNow is stored as a new request for the next call, not lost or completed here.
    const std::shared_ptr<AsyncOperation> operation = std::move(pending_);
    const std::string name = std::move(pendingName_);
    pending_.reset();
    LoadNow(name);
    // Completed even when LoadNow refuses the file and the old scene stays.
    operation->Complete();
}

void SceneManager::PrepareScene(const std::string& name) {
    SceneManager& manager = Current();
    // The same scene is not read twice while its reading is still untaken.
    if (manager.prepared_.valid() && manager.preparedName_ == name) {
        return;
    }
    try {
        // std::launch::async forces a thread; a deferred task would only run at get(). The
        // arguments are copied for the worker. Replacing an unfinished reading of another scene
        // waits for that reading to end.
        manager.prepared_ =
            std::async(std::launch::async, &SceneManager::ReadSceneFile, name, ScenePath(name).string());
        manager.preparedName_ = name;
    } catch (const std::system_error& error) {
        // An empty future is what marks nothing as prepared, so the name left behind does no harm.
        manager.prepared_ = {};
        Log::Warning("Scene '" + name + "' is read at its load: no thread to read it ahead (" + error.what() +
                     ")");
    }
}

SceneManager::SceneFile SceneManager::ReadSceneFile(const std::string& name, const std::string& path) {
    SceneFile file;
    const std::optional<std::string> text = Files::ReadAllText(path);
    try {
        // A file that can't be read gives a null document without an error, while damaged JSON
        // gives an error and leaves the document null. LoadNow refuses both because neither is an
        // object.
        file.document = text ? nlohmann::json::parse(*text) : nlohmann::json();
    } catch (const nlohmann::json::exception& error) {
        file.error = "Scene '" + name + "' is not valid JSON: " + error.what();
    }
    return file;
}

SceneManager::SceneFile SceneManager::TakeSceneFile(const std::string& name) {
    // A reading for another scene is left in place: with "Stage2" prepared, loading "Menu" reads
    // its own file and "Stage2" stays ready.
    if (prepared_.valid() && preparedName_ == name) {
        std::future<SceneFile> prepared = std::move(prepared_);
        preparedName_.clear();
        // Waits for the worker if it is not done.
        return prepared.get();
    }
    return ReadSceneFile(name, ScenePath(name).string());
}

void SceneManager::Discard(nlohmann::json document) {
    try {
        // Storing the new future waits for the freeing of the document before, if that is still
        // running.
        discarded_ = std::async(std::launch::async,
                                [document = std::move(document)]() mutable { document = nullptr; });
    } catch (const std::system_error&) {
        // Without a thread the document is freed here.
    }
}

bool SceneManager::LoadNow(const std::string& name) {
    SceneFile scene = TakeSceneFile(name);
    if (!scene.error.empty()) {
        Log::Error(scene.error);
    }
    const nlohmann::json& file = scene.document;
    // Checked before anything is destroyed, so a missing or damaged file costs the running scene
    // nothing.
    if (!file.is_object()) {
        Log::Error("Scene '" + name + "' couldn't be loaded; the current scene stays");
        return false;
    }
    // Destroyed while the scene is still active and loaded; only then is it marked unloaded and
    // its listeners called.
    world_.DestroyScene(*active_);
    active_->set_isLoaded(false);
    Notify(true, *active_);
    // This frees the scene retired by the load before, so a replaced Scene lasts until the next
    // successful load.
    retired_ = std::move(active_);
    // A new Scene starts out not loaded, which holds back the hooks of its objects until all of
    // them are built and linked.
    active_ = std::make_unique<Scene>(name);
    // The objects are read where they stand in the file: a stage's array is too large to copy.
    static const nlohmann::json kNoObjects = nlohmann::json::array();
    const auto objects = file.find("objects");
    const std::vector<GameObject*> roots =
        SceneSerializer::Build(world_, objects != file.end() ? *objects : kNoObjects, "Scene " + name);
    // `file` refers to this document, so neither it nor `objects` may be used past this point.
    Discard(std::move(scene.document));
    for (GameObject* root : roots) {
        World::AssignScene(*root, active_.get());
        // Each root is appended, so the scene's root order follows the order Build returned.
        root->transform().Link(nullptr, -1);
    }
    // Objects become live only now, all of them, so Awake and OnEnable run in file order.
    active_->set_isLoaded(true);
    for (GameObject* root : roots) {
        world_.Activate(*root);
    }
    Notify(false, *active_);
    // Set before the hooks run, so a hook that loads a scene itself does not start them again. A
    // refused first load returns earlier and leaves them for the next one.
    if (!startHooksRan_) {
        startHooksRan_ = true;
        StartHooks::Run();
    }
    return true;
}

}  // namespace platform

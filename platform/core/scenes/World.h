#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/objects/Ref.h"

namespace platform {

class Behaviour;
class BehaviourLoop;
class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class Transform;

// Owns every game object (scene objects and template assets alike) and carries out the life-cycle
// transitions: activation, deactivation and destruction, which is deferred to the end of the frame.
class World {
public:
    World(BehaviourLoop& loop, RoutineScheduler& routines);
    ~World();

    // A new object with a transform, linked nowhere and in no scene, so that it gets no hooks until placed.
    GameObject& CreateDetached(std::string name);
    // Makes room for `objects` more objects holding `components` more components between them (besides
    // their transforms), so that building a whole file grows the maps once.
    void Reserve(std::size_t objects, std::size_t components);
    // Links a detached tree into a scene (under `parent`, or as a root) and runs the hooks it is owed.
    void Place(GameObject& root, Scene& scene, Transform* parent);
    // Moves a tree to another scene (reparenting across scenes, surviving scene loads).
    static void AssignScene(GameObject& object, Scene* scene);
    // A template asset: a detached tree that stays out of every scene and never runs hooks.
    void KeepAsAsset(GameObject& root, std::string assetPath);

    // Runs Awake and OnEnable on everything in the tree that is active in the hierarchy.
    void Activate(GameObject& root);
    // Runs OnDisable on everything in the tree that was live, ends their routines and cancels the disable
    // tokens of every component in it.
    void Deactivate(GameObject& root);
    // A behaviour's enabled flag changed on an active object.
    void BehaviourEnabled(Behaviour& behaviour, bool enabled);
    // A component was added to an object.
    void ComponentAdded(Component& component);

    // Schedules destruction at the end of the frame (or once `delay` seconds of game time have passed).
    void Destroy(Object& object, float delay);
    // Destroys now: OnDisable, OnDestroy, then handles see it dead; the memory goes at the end of the frame.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Carries out the due destructions and frees what was destroyed (end of frame).
    void FlushDestroys();
    // Destroys every root of a scene now (scene unload).
    void DestroyScene(Scene& scene);

    // A live object by its instance id, or nullptr.
    Object* FindByInstanceId(int instanceId) const;
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // Frees everything, templates included, without running hooks (engine shutdown).
    void Clear();

private:
    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };
    void Register(Object& object);
    void Unregister(Object& object);
    void DisableTree(GameObject& root);
    // A live behaviour stops taking part: out of the loop, its disable token cancelled, then OnDisable.
    void Disable(Behaviour& behaviour);
    void DestroyTree(GameObject& root);
    void Bury(GameObject& object);
    void EndRoutines(Component& component);

    BehaviourLoop& loop_;
    RoutineScheduler& routines_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::unordered_map<int, Object*> byInstanceId_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
};

}  // namespace platform

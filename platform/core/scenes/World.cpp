/*
 * Creates game objects, takes them through activation and deactivation, and destroys them in two
 * steps: first the hooks and bookkeeping, later the memory. CreateDetached builds an object
 * outside any scene, Place links it and calls Activate, and DestroyImmediate disables, marks and
 * buries a tree whose memory FlushDestroys frees. Hooks are arbitrary code that may destroy,
 * disable or move what is being walked, so the walks that run them go by index or by handle and
 * test what they reach before using it. The flags awoken_ and live_ record what a behaviour has
 * already received, which pairs OnEnable with OnDisable.
 */
#include "platform/core/scenes/World.h"

#include <algorithm>
#include <span>

#include "platform/core/log/Log.h"
#include "platform/core/loop/BehaviourLoop.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "platform/core/scenes/Scene.h"

namespace platform {

namespace {

// Snapshot of the children as handles: hooks may reparent or destroy them while we walk.
std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object) {
    std::vector<Ref<GameObject>> children;
    children.reserve(object.transform().children().size());
    for (Transform* child : object.transform().children()) {
        children.emplace_back(&child->gameObject());
    }
    return children;
}

// Grows a map to hold `more` entries beyond its own at once. Only ever grows it (the standard library's
// reserve also shrinks a map that has room to spare, rehashing it whole), and at least doubles it: the pool
// adds one small copy after another, and growing by each copy's size would rehash the whole map per copy.
template <typename Map>
void MakeRoom(Map& map, std::size_t more) {
    // With 100 entries, 103 buckets and a load factor of 1, room for 5 more means 105, which is
    // over 103, so the map reserves max(105, 200) = 200. Room for 3 more would change nothing.
    const std::size_t wanted = map.size() + more;
    if (static_cast<float>(wanted) > static_cast<float>(map.bucket_count()) * map.max_load_factor()) {
        map.reserve(std::max(wanted, 2 * map.size()));
    }
}

}  // namespace

// Both are kept by reference and used until the end of Clear, so they must outlive the world.
World::World(BehaviourLoop& loop, RoutineScheduler& routines) : loop_(loop), routines_(routines) {}

World::~World() {
    Clear();
}

GameObject& World::CreateDetached(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
    GameObject& raw = *object;
    // The map owns the object through a pointer, so `raw` stays valid when the map rehashes or the
    // ownership moves to the graveyard.
    objects_.emplace(&raw, std::move(object));
    Register(raw);
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = &raw;
    raw.transform_ = transform.get();
    Register(*transform);
    raw.components_.push_back(std::move(transform));
    return raw;
}

// Ten objects with 15 further components take 10 entries in objects_ and 2 * 10 + 15 = 35 in
// byInstanceId_.
void World::Reserve(std::size_t objects, std::size_t components) {
    MakeRoom(objects_, objects);
    // Every object registers itself and its transform.
    MakeRoom(byInstanceId_, 2 * objects + components);
}

// With a parent, the parent's scene wins and `scene` is not used. Activation comes last, so that
// the hooks find the tree already in its scene and under its parent.
void World::Place(GameObject& root, Scene& scene, Transform* parent) {
    Scene* target = parent ? parent->gameObject().scene() : &scene;
    AssignScene(root, target);
    root.transform().Link(parent, -1);
    Activate(root);
}

void World::AssignScene(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform().children()) {
        AssignScene(child->gameObject(), scene);
    }
}

void World::KeepAsAsset(GameObject& root, std::string assetPath) {
    root.assetPath_ = std::move(assetPath);
}

// Works parent first: each component gets Awake and then OnEnable before the next one is looked
// at, and the children follow. An inactive object ends the walk for its whole subtree, which stays
// unawoken until a later call finds it active. Behaviours that already had their hooks are passed
// over, so calling this again on an active tree is harmless.
void World::Activate(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const Ref<GameObject> self(&object);
    // The handle is tested first, because a hook may have destroyed the object itself; a hook that
    // merely deactivated it ends the walk too.
    const auto stillActive = [&] { return self && object.activeInHierarchy(); };
    // The size is read again on each round, since a hook may add components while the loop runs.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour == nullptr || !behaviour->IsAlive()) {
            continue;
        }
        const Ref<Behaviour> alive(behaviour);
        if (!behaviour->awoken_) {
            // Set before the call, so that an Awake which leads back into Activate does not run a
            // second time.
            behaviour->awoken_ = true;
            behaviour->Awake();
            if (!stillActive())
                return;
        }
        // Awake may have destroyed this behaviour, switched it off or already brought it live;
        // each of these leaves nothing to do here.
        if (alive && behaviour->enabled_ && !behaviour->live_) {
            behaviour->live_ = true;
            loop_.Enabled(*behaviour);
            behaviour->OnEnable();
            if (!stillActive())
                return;
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(object)) {
        if (child)
            Activate(*child);
    }
}

// Covers the whole tree, parent first. Components that are not behaviours have no OnDisable, but
// are still told through Disabled.
void World::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        if (behaviour == nullptr) {
            component.Disabled();
            continue;
        }
        if (!behaviour->IsAlive()) {
            continue;
        }
        // Done whether or not the behaviour is live, because Disable does not touch routines: one
        // that was switched off earlier still has them stopped here.
        routines_.StopAllFor(behaviour);
        if (behaviour->live_) {
            Disable(*behaviour);
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(object)) {
        if (child)
            Deactivate(*child);
    }
}

// Does nothing on an inactive object, because Activate reads enabled_ when the object comes back.
// Comparing with live_ makes a repeated call with the same value a no-op.
void World::BehaviourEnabled(Behaviour& behaviour, bool enabled) {
    if (!behaviour.gameObject().activeInHierarchy()) {
        return;
    }
    if (enabled && !behaviour.live_) {
        behaviour.live_ = true;
        loop_.Enabled(behaviour);
        behaviour.OnEnable();
    } else if (!enabled && behaviour.live_) {
        Disable(behaviour);
    }
}

void World::Disable(Behaviour& behaviour) {
    // Cleared first, so that an OnDisable which leads back here finds the behaviour no longer live
    // and is not run twice.
    behaviour.live_ = false;
    loop_.Disabled(behaviour);
    behaviour.Disabled();
    behaviour.OnDisable();
}

void World::ComponentAdded(Component& component) {
    Register(component);
    // Built objects get their components detached, where nothing runs: that is told before any cast.
    if (!component.gameObject().activeInHierarchy()) {
        return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        return;
    }
    // Awake may destroy the component or deactivate its object, so all of that is asked again
    // before it is enabled.
    const Ref<Behaviour> alive(behaviour);
    behaviour->awoken_ = true;
    behaviour->Awake();
    if (alive && behaviour->enabled_ && behaviour->gameObject().activeInHierarchy()) {
        BehaviourEnabled(*behaviour, true);
    }
}

// A negative delay counts as none. At time 10 a delay of 2.5 is due at 12.5: a flush at 12.4 keeps
// the entry, one at 12.5 carries it out. An object scheduled twice is destroyed once, since
// DestroyImmediate ignores a dead one.
void World::Destroy(Object& object, float delay) {
    pendingDestroys_.push_back({Ref<Object>(&object), Time::time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    // The whole tree gets OnDisable before any of it gets OnDestroy. Those hooks may destroy this
    // very object, hence the second test.
    Deactivate(object);
    if (!object.IsAlive()) {
        return;
    }
    DestroyTree(object);
    // Only the root is unlinked; the descendants stay linked, which is how Bury finds them.
    object.transform().Unlink();
    Bury(object);
}

void World::DestroyImmediate(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    if (&component == &component.gameObject().transform()) {
        Log::Error("A transform cannot be destroyed; destroy its game object instead: " + component.name());
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        routines_.StopAllFor(behaviour);
        if (behaviour->live_) {
            Disable(*behaviour);
        }
        // A behaviour that never got Awake gets no OnDestroy either.
        if (behaviour->awoken_) {
            behaviour->OnDestroy();
        }
    }
    component.Destroyed();
    Unregister(component);
    auto& owned = component.gameObject().components_;
    const auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != owned.end()) {
        // The call may come from one of the component's own hooks, so the memory must outlive it.
        // Erasing the slot without moving the pointer out first would free it on the spot.
        componentGraveyard_.push_back(std::move(*found));
        owned.erase(found);
    }
}

// OnDestroy runs parent first, but the marking goes from the leaves up: a child's OnDestroy can
// still reach its parent's components through handles and ids.
void World::DestroyTree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour != nullptr && behaviour->IsAlive() && behaviour->awoken_) {
            behaviour->OnDestroy();
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(object)) {
        if (child)
            DestroyTree(*child);
    }
    for (const auto& component : object.components_) {
        if (component->IsAlive()) {
            component->Destroyed();
            Unregister(*component);
        }
    }
    object.MarkDestroyed();
    Unregister(object);
}

// Hands the memory of a tree to the graveyard, descendants first. No hook runs here, so the
// children can be walked directly.
void World::Bury(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        Bury(child->gameObject());
    }
    const auto found = objects_.find(&object);
    if (found != objects_.end()) {
        graveyard_.push_back(std::move(found->second));
        objects_.erase(found);
    }
}

void World::FlushDestroys() {
    const double now = Time::time();
    // Destruction hooks may schedule more; those that are due go in the same flush.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // The time is read once, before the loop, so every entry is measured against the same
        // moment.
        if (pendingDestroys_[i].dueTime > now) {
            continue;
        }
        // The pointer is taken out and the entry reset before any hook runs, because a hook that
        // schedules another destruction may reallocate the vector. The unset handle marks the
        // entry as done for the clean-up below, which also drops entries whose object died some
        // other way.
        Object* object = pendingDestroys_[i].object.Get();
        pendingDestroys_[i].object.Reset();
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            DestroyImmediate(*gameObject);
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            DestroyImmediate(*component);
        }
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& p) { return p.object.IsUnset() || !p.object; });
    componentGraveyard_.clear();
    graveyard_.clear();
}

void World::DestroyScene(Scene& scene) {
    // Front to back, each tree disabled, destroyed and unlinked before the next: a handler sees the roots
    // not yet torn down. Taking the first root off the scene moves none of the others, so a teardown costs
    // the same per root however many there are.
    const std::span<GameObject* const> roots = scene.GetRootGameObjects();
    // The span looks into the scene's own list, which changes as roots leave it, so the walk needs
    // its own copy. A root that an earlier root's hook destroyed is skipped.
    const std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
    for (const Ref<GameObject>& root : handles) {
        if (root)
            DestroyImmediate(*root);
    }
}

// A destroyed object is no longer found, even while its memory still waits in a graveyard.
// Template assets are found like scene objects.
Object* World::FindByInstanceId(int instanceId) const {
    const auto found = byInstanceId_.find(instanceId);
    return found == byInstanceId_.end() ? nullptr : found->second;
}

// The loop, the pending handles and the id index go before the objects they refer to are freed.
void World::Clear() {
    pendingDestroys_.clear();
    loop_.Clear();
    byInstanceId_.clear();
    objects_.clear();
    componentGraveyard_.clear();
    graveyard_.clear();
}

void World::Register(Object& object) {
    byInstanceId_[object.GetInstanceID()] = &object;
}

void World::Unregister(Object& object) {
    byInstanceId_.erase(object.GetInstanceID());
}

}  // namespace platform

/*
 * Creates objects, switches them on and off, attaches components and searches the loaded scenes.
 * Whether an object is active depends on its own flag, its scene and its ancestors; that answer is
 * cached and stamped with a change counter, so repeated queries need no climb. The searches share
 * one depth-first walk, steered by a test for entering an object and a test for stopping.
 * Creation, activation and new components are passed on to the current engine's World.
 */
#include "platform/core/objects/GameObject.h"

#include <utility>

#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/Scene.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"

namespace platform {

namespace {

// Whether the object is active in the hierarchy, given that its parent is (or that it has none).
bool ActiveUnderActiveParent(const GameObject& object) {
    // The parent is not looked at: the walk starts at the roots and reaches a child only through a
    // parent that passed this same test.
    return object.IsAlive() && object.activeSelf() && object.scene() != nullptr && object.scene()->isLoaded();
}

// Visits the objects that `enter` lets in, in hierarchy order, until `visit` answers true; an object
// left out is left out with its children.
template <typename Enter, typename Visit>
GameObject* Walk(GameObject& object, Enter& enter, Visit& visit) {
    if (!enter(object)) {
        return nullptr;
    }
    if (visit(object)) {
        return &object;
    }
    // Children come after their parent, so a match on the parent wins over one below it.
    for (Transform* child : object.transform().children()) {
        if (GameObject* found = Walk(child->gameObject(), enter, visit)) {
            return found;
        }
    }
    return nullptr;
}

template <typename Enter, typename Visit>
GameObject* WalkLoadedScenes(Enter enter, Visit visit) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = Walk(*root, enter, visit)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Walks the objects active in the hierarchy: an inactive object's children are inactive too, so the walk
// does not enter it (the pool keeps thousands of them).
template <typename Visit>
GameObject* WalkActiveInLoadedScenes(Visit visit) {
    return WalkLoadedScenes(ActiveUnderActiveParent, std::move(visit));
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    set_name(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    World& world = Engine::Current().world();
    GameObject& object = world.CreateDetached(std::move(name));
    world.Place(object, SceneManager::GetActiveScene(), nullptr);
    return &object;
}

bool GameObject::activeInHierarchy() const {
    if (!IsAlive()) {
        return false;
    }
    // An equal stamp means nothing in the hierarchy has changed since the answer was cached;
    // otherwise the parent is asked in turn, which refreshes the ancestors' caches as far as the
    // climb goes.
    const std::uint64_t now = hierarchyChanges_.load(std::memory_order_relaxed);
    if (activeCountedAt_ != now) {
        const Transform* parent = transform_->parent();
        activeInHierarchy_ = activeSelf_ && scene_ != nullptr && scene_->isLoaded() &&
                             (parent == nullptr || parent->gameObject().activeInHierarchy());
        activeCountedAt_ = now;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Must be asked before the flag changes, to compare the effective state before and after.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // The query above stamped the cache with the present count; without a new count the next query
    // would return the old answer.
    HierarchyChanged();
    const bool isActive = activeInHierarchy();
    // Under an inactive parent both answers are false, so only the flag changes and the World is
    // not told.
    if (wasActive == isActive || !Engine::HasCurrent()) {
        return;
    }
    World& world = Engine::Current().world();
    isActive ? world.Activate(*this) : world.Deactivate(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the World hears of the component, so gameObject() is valid by then.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().world().ComponentAdded(*raw);
    return raw;
}

GameObject* GameObject::FindFirst(const std::function<bool(GameObject&)>& match) {
    // Enters every object, inactive ones included, unlike the searches by name and tag below.
    return WalkLoadedScenes([](const GameObject&) { return true; }, match);
}

GameObject* GameObject::Find(const std::string& name) {
    return WalkActiveInLoadedScenes([&](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return WalkActiveInLoadedScenes([&](const GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    WalkActiveInLoadedScenes([&](GameObject& o) {
        if (o.tag_ == tag) {
            found.push_back(&o);
        }
        // Never stopping the walk makes it collect every match, in hierarchy order.
        return false;
    });
    return found;
}

}  // namespace platform

#include "platform/core/objects/GameObject.h"

#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/Scene.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"

namespace platform {

namespace {

// Visits every object of the loaded scenes in hierarchy order until `visit` answers true.
template <typename Visit>
GameObject* Walk(GameObject& object, Visit& visit) {
    if (visit(object)) {
        return &object;
    }
    for (Transform* child : object.transform().children()) {
        if (GameObject* found = Walk(child->gameObject(), visit)) {
            return found;
        }
    }
    return nullptr;
}

template <typename Visit>
GameObject* WalkLoadedScenes(Visit visit) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = Walk(*root, visit)) {
                return found;
            }
        }
    }
    return nullptr;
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
    if (!IsAlive() || !activeSelf_ || scene_ == nullptr || !scene_->isLoaded()) {
        return false;
    }
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive || !Engine::HasCurrent()) {
        return;
    }
    World& world = Engine::Current().world();
    isActive ? world.Activate(*this) : world.Deactivate(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().world().ComponentAdded(*raw);
    return raw;
}

GameObject* GameObject::FindFirst(const std::function<bool(GameObject&)>& match) {
    return WalkLoadedScenes(match);
}

GameObject* GameObject::Find(const std::string& name) {
    return WalkLoadedScenes([&](const GameObject& o) { return o.activeInHierarchy() && o.name() == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return WalkLoadedScenes([&](const GameObject& o) { return o.activeInHierarchy() && o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    WalkLoadedScenes([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag_ == tag) {
            found.push_back(&o);
        }
        return false;
    });
    return found;
}

}  // namespace platform

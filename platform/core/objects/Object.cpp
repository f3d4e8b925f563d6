/*
 * Numbers objects as they are constructed and implements the static operations that copy, destroy
 * and keep them. A copy is made detached, given its pose and only then linked into the world by
 * Place. Destruction passes to the current engine's World after null and already dead objects are
 * filtered out.
 */
#include "platform/core/objects/Object.h"

#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/scenes/World.h"

namespace platform {

namespace {

int nextInstanceId = 1;

// The detached copy of a tree, named as the engine names copies.
GameObject& CopyTree(const GameObject& original) {
    GameObject& copy = SceneSerializer::Copy(Engine::Current().world(), original);
    copy.set_name(original.name() + "(Clone)");
    return copy;
}

// Links a detached copy into the world; its hooks run once it sits where it belongs.
void Place(GameObject& copy, Transform* parent, bool keepWorld) {
    if (parent != nullptr) {
        copy.transform().SetParent(parent, keepWorld);
    } else {
        Engine::Current().world().Place(copy, SceneManager::GetActiveScene(), nullptr);
    }
}

}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() {
    // Handles test false after this even when the object is deleted without passing through
    // Destroy.
    MarkDestroyed();
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    GameObject& copy = CopyTree(original);
    // When this is skipped, the copied local values stay as they are and are read relative to the
    // new parent.
    if (parent == nullptr || instantiateInWorldSpace) {
        copy.transform().SetPositionAndRotation(original.transform().position(),
                                                original.transform().rotation());
    }
    Place(copy, parent, instantiateInWorldSpace);
    return &copy;
}

GameObject* Object::Instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    GameObject& copy = CopyTree(original);
    // The copy has no parent yet, so the world pose is stored directly as its local one; Place
    // then recomputes the local values under `parent`.
    copy.transform().SetPositionAndRotation(position, rotation);
    Place(copy, parent, true);
    return &copy;
}

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr && object->IsAlive()) {
        Engine::Current().world().Destroy(*object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    World& world = Engine::Current().world();
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        world.DestroyImmediate(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        // An object that is neither a game object nor a component is left untouched.
        world.DestroyImmediate(*component);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    // A null `object` fails both casts, so nothing happens; a component stands for the game object
    // it sits on.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        SceneManager::DontDestroyOnLoad(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        SceneManager::DontDestroyOnLoad(component->gameObject());
    }
}

}  // namespace platform

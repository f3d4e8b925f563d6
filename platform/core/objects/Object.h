#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// The liveness record an object shares with every handle to it; it outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Base of everything a scene owns: a name, a process-unique instance id and liveness.
class Object {
    std::string name_;
    int instanceId_;
    bool alive_ = true;
    // Made when the first handle asks for it (many objects never get one), with the liveness of that
    // moment; from then on every change of `alive_` goes to it too.
    mutable std::shared_ptr<ObjectLife> life_;

public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's name as the scene or the code gave it.
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Unique for the process, never reused.
    int GetInstanceID() const { return instanceId_; }

    // False once the object has been destroyed (the memory may still be there until the end of the frame).
    bool IsAlive() const { return alive_; }

    // The record that handles share; marking it dead is how destruction becomes visible to them.
    const std::shared_ptr<ObjectLife>& life() const {
        if (!life_) {
            life_ = std::make_shared<ObjectLife>(ObjectLife{alive_});
        }
        return life_;
    }

    // A copy of an object tree ("<name>(Clone)") with its components and field values; references inside
    // the tree point into the copy. Under `parent` with the original's local placement, or its world
    // placement when `instantiateInWorldSpace`.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    // A copy placed at a world position and rotation.
    static GameObject* Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // A copy of a component's object; answers the copy's matching component.
    template <typename T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);
    // Destroys a game object or component at the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once; prefer Destroy inside the loop.
    static void DestroyImmediate(Object* object);
    // Keeps the object's root through later scene loads.
    static void DontDestroyOnLoad(Object* object);
    // The first component of type T on an active object of the loaded scenes (any object when
    // `includeInactive`), in hierarchy order, or nullptr.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    void MarkDestroyed() {
        alive_ = false;
        if (life_) {
            life_->alive = false;
        }
    }

private:
    friend class World;
};

}  // namespace platform

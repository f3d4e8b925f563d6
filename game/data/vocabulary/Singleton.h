#pragma once

#include "game/data/vocabulary/TypeName.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/Scene.h"

namespace TALMERIX {

// Base of every scene manager: one registered component per manager type, found or made on demand. The
// registration is a weak handle, so a manager that ended with its scene reads as empty and the next
// lookup finds or makes a replacement.
template <typename T>
class Singleton : public platform::Behaviour {
protected:
    // The registered manager of this type.
    static inline platform::Ref<T> instance;

public:
    // The registered manager; else the first active one in the loaded scenes; else a new object named
    // after the class. Never empty.
    static T& Instance() {
        if (!instance) {
            instance = platform::Object::FindObjectOfType<T>();
        }
        if (!instance) {
            // Adding the component runs its creation step, which registers it.
            platform::GameObject::Create(TypeName::Plain(typeid(T)))->AddComponent<T>();
        }
        return *instance;
    }

    // The registered manager, else the first active one in the loaded scenes; none when there is none.
    // Unlike `Instance`, it never makes one.
    static T* Existing() {
        if (!instance) {
            instance = platform::Object::FindObjectOfType<T>();
        }
        return instance.Get();
    }

    // The creation step: registers this manager unless a live one is registered already (a second
    // manager of one type stays alive and unregistered).
    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
        }
    }

    // Scene-loaded handler: a manager that is not the registered one removes its object. Nothing
    // subscribes it, so it runs only when a subclass calls it.
    virtual void OnSceneLoaded(platform::Scene& /*scene*/) {
        if (instance && &instance->gameObject() != &gameObject()) {
            platform::Object::Destroy(&gameObject());
        }
    }
};

}  // namespace TALMERIX

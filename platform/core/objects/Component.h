#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/objects/Object.h"

namespace platform {

class Behaviour;
class GameObject;
class Transform;
class FieldVisitor;
class CancellationTokenSource;
class CancellationToken;

// A part of a game object. Its serialized fields are listed by `Serialize`, which serves both reading
// from a scene or template file and copying on Instantiate.
class Component : public Object {
    GameObject* gameObject_ = nullptr;
    std::unique_ptr<CancellationTokenSource> destroySource_;
    // The source of the current spell's disable token, made when first asked for.
    std::unique_ptr<CancellationTokenSource> disableSource_;

public:
    Component();
    ~Component() override;

    // The object this component is attached to.
    GameObject& gameObject() const { return *gameObject_; }
    // The object's transform.
    Transform& transform() const;
    // The object's name (components have no name of their own).
    const std::string& name() const;
    // The object's tag.
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // The first component of type T on the same object, or nullptr.
    template <typename T>
    T* GetComponent() const;
    // The first T on this object or its descendants (active ones unless told otherwise).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // The first T on this object or its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // A token cancelled when this component is destroyed; loops bound to the component's life use it.
    CancellationToken GetCancellationTokenOnDestroy();
    // A token cancelled when this component stops taking part: a behaviour disabled, its object
    // deactivated (returned to its pool), or the component destroyed. Each spell of being enabled has its
    // own token; one asked for while the component is not taking part is cancelled already.
    CancellationToken GetCancellationTokenOnDisable();

    // Lists the serialized fields, in the order the files give them.
    virtual void Serialize(FieldVisitor& visitor);
    // This component as a behaviour, or nullptr: one call where a cast would walk the class tree (each
    // wake and teardown asks it of every component).
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    // Called once when the component is destroyed, before handles see it dead.
    virtual void OnComponentDestroyed() {}

private:
    friend class GameObject;
    friend class World;
    void Destroyed();
    // The component stopped taking part: cancels the token of this spell.
    void Disabled();
};

}  // namespace platform

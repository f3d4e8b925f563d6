#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {

class Collider;
class Routine;
class RoutineHandle;

// A component with an enabled flag and the engine's life-cycle hooks. Overrides of the hooks must be
// public: the loop reads from the type which per-frame hooks it needs (see Hooks.h).
class Behaviour : public Component {
public:
    // Whether the behaviour takes part in the loop while its object is active.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Once, when the object is first active.
    virtual void Awake() {}
    // Each time the behaviour becomes enabled and active.
    virtual void OnEnable() {}
    // Once, before the first Update (and before the first FixedUpdate).
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    // Each time the behaviour stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, when a behaviour that was awoken is destroyed.
    virtual void OnDestroy() {}
    // Trigger contacts, delivered by the physics step to behaviours on both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Application events, delivered to every active and enabled behaviour.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs a routine hosted by this behaviour until its first wait; it ends when the behaviour is destroyed
    // or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // The per-frame hooks this behaviour's type overrides.
    std::uint32_t hooks() const { return hooks_; }

private:
    friend class World;
    friend class BehaviourLoop;
    friend class GameObject;
    friend class TypeRegistry;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool live_ = false;
    std::uint32_t hooks_ = 0;
};

}  // namespace platform

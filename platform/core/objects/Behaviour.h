#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/objects/Component.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/tasks/CancellationToken.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/tasks/TaskFrame.h"
#include "platform/core/tasks/TaskLifetime.h"

namespace platform {

class Collider;
class Routine;

// A component with an enabled flag and the engine's life-cycle hooks. Overrides of the hooks must be
// public: the loop reads from the type which per-frame hooks it needs (see Hooks.h).
class Behaviour : public Component {
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool live_ = false;
    std::uint32_t hooks_ = 0;
    // The named calls started, by method name.
    std::vector<std::pair<std::string, RoutineHandle>> invokes_;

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

    // Runs the task `body()` bound to this behaviour: it ends when `lifetime` says, and then never resumes
    // into the behaviour (its frame is destroyed where it waits, with the tasks it waits for; its Task
    // counts as cancelled). The body is kept as long as the task runs, so a lambda may capture `this`:
    //   StartTask([this]() -> Task<void> { co_await Tasks::Delay(1.0f); Open(); });
    // A behaviour that already ended as `lifetime` says runs nothing and answers a cancelled task.
    template <typename Body>
    auto StartTask(Body body, TaskLifetime lifetime = TaskLifetime::UntilDestroyed) -> decltype(body());

    // Named delayed calls of methods registered with TypeRegistry; they run as routines of this behaviour,
    // so they end with it as routines do, and an unknown method is logged when its call comes due.
    // Calls `methodName` once `seconds` of scaled time have passed.
    void Invoke(const std::string& methodName, float seconds);
    // Calls `methodName` after `seconds`, then every `repeatRate` seconds until cancelled.
    void InvokeRepeating(const std::string& methodName, float seconds, float repeatRate);
    // Cancels every pending named call of this behaviour.
    void CancelInvoke();
    // Cancels the pending calls of `methodName`.
    void CancelInvoke(const std::string& methodName);
    // Whether a call of `methodName` is pending.
    bool IsInvoking(const std::string& methodName) const;

    // The per-frame hooks this behaviour's type overrides.
    std::uint32_t hooks() const { return hooks_; }
    Behaviour* AsBehaviour() final { return this; }

private:
    friend class World;
    friend class BehaviourLoop;
    friend class GameObject;
    friend class TypeRegistry;

    // Starts the routine of a named call and keeps its handle; finished calls are forgotten here.
    void Schedule(const std::string& methodName, float seconds, std::optional<float> repeatRate);
    // Waits `seconds`, then calls `methodName`, again every `repeatRate` seconds when there is one.
    Routine Invoked(std::string methodName, float seconds, std::optional<float> repeatRate);
    // Calls `methodName` by name; false (logged) when the type registers no such method.
    bool CallByName(const std::string& methodName);
};

template <typename Body>
auto Behaviour::StartTask(Body body, TaskLifetime lifetime) -> decltype(body()) {
    using TaskType = decltype(body());
    const CancellationToken owner = lifetime == TaskLifetime::UntilDestroyed
                                        ? GetCancellationTokenOnDestroy()
                                        : GetCancellationTokenOnDisable();
    if (owner.IsCancellationRequested()) {
        return TaskType::FromCanceled();
    }
    auto kept = std::make_shared<Body>(std::move(body));
    const TaskFrame::Scope bound(owner, kept);
    return (*kept)();
}

}  // namespace platform

#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/characters/workers/WorkerAnimState.h"
#include "game/characters/workers/WorkerInterface.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/animation/Animator.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Stackable {
class Trashes;
}
namespace TALMERIX {
class TrashBox;
}

namespace TALMERIX::Component::Worker {

class WorkerAttribute;

// A hired worker: it walks the navigation mesh and does one chore in a cycle of waiting, looking, going,
// acting and looking again. The base keeps its stats, its model, the one pending search wait, the area
// query and the walk with its arrival watcher; each kind decides what it looks for and does.
class MoveWorker : public platform::Behaviour, public WorkerInterface {
public:
    using Trashes = TALMERIX::Component::Stackable::Trashes;
    using Vector3 = platform::Vector3;

    // Slots of the area query's buffer.
    static constexpr std::size_t kQuerySlots = 1000;

    // True from a walk's start until the kind's watcher clears it; pads, hubs and shops deal only with a
    // worker that is not moving.
    bool moving = false;
    // The slot that created the worker.
    platform::Ref<WorkerSet> workSet;
    // The worker's chore and its number within it.
    Enums::WorkType workType = Enums::WorkType::Clean;
    // Item kinds the worker handles, copied from the slot.
    std::vector<TrashType> pickableTrashes;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    // The animator of the model worn now; none until dressed.
    platform::Ref<platform::Animator> anim;
    // The worker's own collider; its trigger contacts reach pads, tables and hubs.
    platform::Ref<platform::CapsuleCollider> capsuleCollider;
    // Where carried items stack.
    platform::Ref<platform::Transform> objHolder;
    platform::Ref<platform::NavMeshAgent> _navMeshAgent;
    // Read by the repair pad.
    platform::Ref<platform::Rigidbody> _rigidbody;
    // Carry limit: 3 when created, then the power total's whole part.
    int carriageMaxCount = 3;
    // Repair time: 3 when created, then the power total.
    float maintenaceTime = 3.0f;
    // Seconds from a search start to the search.
    float detectionInterval = 1.0f;
    // Run when the worker arrives where it walks now.
    std::function<void()> _action;
    // Colliders the last area query reported, and suitable targets the last search counted.
    int collCount = 0;
    int objectCount = 0;
    // The work area.
    Vector3 searchOrigin;
    float searchRadius = 0.0f;
    // The area query's fixed buffer, and its results in query order.
    std::array<platform::Ref<platform::Collider>, kQuerySlots> colliders;
    std::vector<platform::Ref<platform::Collider>> nonNullColliders;
    // Carried items, newest last.
    std::vector<platform::Ref<platform::Transform>> trashStack;
    // Running minimum of the nearest-target searches.
    float nearestTrashSqrDistance = std::numeric_limits<float>::max();
    // The last pose given.
    AnimState currentAnimState = AnimState::isIdle;
    // True while the worker carries something: the carrying pose.
    bool _isCarriage = false;
    // Cancels the pending search wait and the kind's waits.
    std::optional<platform::CancellationTokenSource> cancel;
    // The layers the area query looks at, from `searchLayer` (0 without one).
    int layerMask = 0;
    std::string searchLayer;
    // The running arrival watcher.
    platform::RoutineHandle walkArrival;
    // Home, and the point the worker looks at there.
    Vector3 originPos;
    Vector3 originRot;
    // The power and speed totals; the speed is also the agent's.
    float actualPower = 1.0f;
    float actualSpeed = 0.0f;
    platform::Ref<WorkerAttribute> attribute;

    // The creation step: the worker's own components.
    void Awake() override;
    // Back in the pool or stopped: no wait outlives it, and its agent is off.
    void OnDisable() override;

    platform::NavMeshAgent* navMeshAgent() const override { return _navMeshAgent.Get(); }
    void set_navMeshAgent(platform::NavMeshAgent* agent) override { _navMeshAgent = agent; }
    // Places the worker at its slot's home with its stats, dresses it 0.1 s later and starts its search.
    void Init(WorkerSet& _set) override;
    // Cancels the pending search wait; the kind's search runs `detectionInterval` seconds from now.
    virtual void TargetFindingStart();
    // Starts a search wait on the current source (a new one when there is none or it was cancelled), without
    // cancelling a wait already pending.
    void StartSearchWait();
    // The area query; each kind then chooses its target.
    virtual void Finding();
    // The kind's arrival watcher.
    virtual platform::Routine WaitForNavMeshArrival() = 0;
    // The kind's way home or to a trash box.
    virtual void GoToReturnPoint() = 0;
    // Walks to `targetPos` (a mesh point) and watches the arrival.
    virtual void StartWorking(Vector3 targetPos);
    // Back to standing: the walking pose while a path is left, else facing home's look point, idle.
    virtual void InitState();

    // Remembers the pose; a dressed worker shows it, with the carrying pose while it carries.
    void SetAnim(AnimState _state);
    // Walking while moving, else idle.
    void SetAnimState();
    // Cancels the pending search source and forgets it.
    void CancellToken();
    // Cancels `_cancel` unless it is absent or already cancelled.
    static void Cancel(std::optional<platform::CancellationTokenSource>& _cancel);
    // Recompute the totals after an upgrade.
    void UpdatePower();
    void UpdateSpeed();
    // Gives a pooled model back (the built-in one is hidden) and forgets the animator.
    void InitailizeAnim();
    float totalPowerValue() const;
    float totalSpeedValue() const;
    // How many items the worker carries.
    int CarriedCount() const { return static_cast<int>(trashStack.size()); }
    // Halts the agent where it is.
    void Halt();

protected:
    // How a walk goes: on its way, there, or not to be reached (no path, or one that ends short).
    enum class Walk { Walking, Arrived, Unreachable };
    Walk WalkProgress() const;
    // Turns about the vertical axis to face `point`.
    void TurnTo(Vector3 point);
    // Runs the arrival step of the walk that just ended (the watcher is done by then).
    void RunArrival();
    // Walks to the mesh point of `target` and runs `onArrival` there.
    void WalkTo(Vector3 target, std::function<void()> onArrival);
    // The walk ended: clears `moving` and halts; on giving up the worker stands idle and searches again,
    // else the arrival step runs.
    void EndWalk(bool givenUp);
    // Chooses the nearest active box that takes `kind` as `chosen` and walks to its clear point, running
    // `onArrival` there; with none the worker stands and searches again. Answers whether it walks.
    bool WalkToBoxFor(TrashType kind, platform::Ref<TrashBox>& chosen, std::function<void()> onArrival);
    // Takes `item` off the ground onto the stack and flies it to its place, `gap` above the one below; the
    // task ends when it landed. `player` flies it as items fly onto the avatar.
    platform::Task<void> Carry(Trashes& item, float gap, bool player = false);
    // A result of the area query's T component, when it has one.
    template <typename T>
    T* ResultComponent(const platform::Ref<platform::Collider>& collider) const;
    // The squared distance from the worker to `point`.
    float SqrDistanceTo(Vector3 point) const;
    // The strictly nearest active trash box that takes `kind`; none when there is none.
    TrashBox* NearestBoxFor(TrashType kind) const;
    // The kind of the carried item `item`; None for one without a carried-item component.
    static TrashType KindOf(const platform::Ref<platform::Transform>& item);

private:
    // The dressing step that is pending, so that a new Init can cancel it.
    platform::RoutineHandle dressing;

    platform::Routine Dress(std::string model);
    // Whether the agent's path still runs past its stopping distance.
    bool StillFar() const;
    std::string ModelName() const;
};

template <typename T>
T* MoveWorker::ResultComponent(const platform::Ref<platform::Collider>& collider) const {
    return collider ? ObjectPool::Instance().FindComponent<T>(&collider->gameObject()) : nullptr;
}

}  // namespace TALMERIX::Component::Worker

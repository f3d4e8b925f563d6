#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/characters/workers/WorkerAnimState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Worker {

// A facility's staff member, standing at its counter, and the dancing mascot's body: a model, an animator
// and a queue of actions run on arrival.
class WorkerStaff : public platform::Behaviour {
public:
    // Animator of the current model.
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::NavMeshAgent> navMeshAgent;
    // Pool key of the mascot models, before the stage number.
    std::string mascotKey = "Mascot_Worker_st";
    // Actions run one per arrival, oldest first.
    std::deque<std::function<void()>> actionQueue;
    // The running arrival watcher.
    platform::RoutineHandle WaitForNavArrivalCo;

    void Awake() override;

    // Stands the staff member in `state`.
    void SetAnim(AnimState state);
    // Dresses the body in the selected stage's mascot model.
    void InitMascotModeling();
    // Queues `action` for the arrival and walks to `visitPos`.
    void AddToQueue(std::function<void()> action, platform::Vector3 visitPos);
    // Walks to `targetPos` while the agent is active and enabled.
    void MoveToVisitPlace(platform::Vector3 targetPos);
    // Stops the walk, forgets the queue and disables the agent.
    void StopMove();
    // Gives the model back to the pool.
    void InitailizeAnim();

private:
    platform::Routine WaitForNavMeshArrival();
};

}  // namespace TALMERIX::Component::Worker

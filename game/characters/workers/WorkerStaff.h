#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/characters/workers/WorkerAnimState.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::Worker {

class WorkerAttribute;

// The body of a facility's staff member (and of the dancing mascot): a model from the pool with its
// animator, dressed at its hire.
class WorkerStaff : public platform::Behaviour {
public:
    // The animator of the model worn now.
    platform::Ref<platform::Animator> anim;
    // Staff after Init.
    Enums::WorkType WorkType = Enums::WorkType::None;
    platform::Ref<platform::NavMeshAgent> navMeshAgent;
    platform::Ref<WorkerAttribute> attribute;
    // The last pose given.
    AnimState currentAnimState = AnimState::isIdle;
    bool _isCarriage = false;
    // Pool key of the mascot's model, followed by the stage's number.
    std::string mascotKey = "Mascot_Worker_st";
    // What to do at each arrival, in order.
    std::deque<std::function<void()>> actionQueue;
    // The running arrival watcher.
    platform::RoutineHandle WaitForNavArrivalCo;

    // The creation step: the attribute and the navigation agent.
    void Awake() override;
    // Dresses a facility staff member in the cleaners' model of the selected stage.
    void Init();
    // Dresses the mascot in its model of the selected stage.
    void InitMascotModeling();
    // Remembers the pose; a dressed member shows it, with the carrying pose while it carries.
    void SetAnim(AnimState _state);
    // Gives a pooled model back (the built-in one is hidden) and forgets the animator.
    void InitailizeAnim();
    // Hides the work attachments found anywhere under the member.
    void GetClothes();
    // Walks to `visitPos` and runs `action` on arrival.
    void AddToQueue(std::function<void()> action, platform::Vector3 visitPos);
    // Walks to `targetPos` while the agent is on; a watcher already running keeps running.
    void MoveToVisitPlace(platform::Vector3 targetPos);
    // Stops walking: no watcher, no queued action, the agent halted and off.
    void StopMove();

private:
    // Once a frame: the agent on again, and at the end of the walk the next queued action.
    platform::Routine WaitForNavArrival();

    // Puts the model named `model` on in place of the one worn now.
    void ChangeModel(const std::string& model);
    // The cleaners' model of the selected stage; empty (logged) when the table names none.
    static std::string StaffModel();
};

}  // namespace TALMERIX::Component::Worker

/*
 * Walks a staff member or mascot, poses it and dresses it in a pooled model. AddToQueue stores an
 * action and starts a walk; a routine then checks the agent once a frame and, on arrival, hands
 * the queue to RunNextAction. StopMove ends the routine, the queue and the path together.
 */
#include "game/characters/workers/WorkerStaff.h"

#include <utility>

#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX::Component::Worker {

namespace {
// An agent this close to its destination has arrived.
constexpr float kArrivalDistance = 1.0f;
}  // namespace

void WorkerStaff::Awake() {
    navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
}

void WorkerStaff::SetAnim(AnimState state) {
    // Without a worn model the animator is looked up among the children, so a body with a fixed
    // model can be posed too.
    platform::Animator* animator =
        anim ? anim.Get() : gameObject().GetComponentInChildren<platform::Animator>(true);
    if (animator != nullptr) {
        animator->SetFloat("AnimState", static_cast<float>(state));
        animator->SetFloat("CarriageState", 0.0f);
    }
}

void WorkerStaff::InitMascotModeling() {
    // The old model goes back first, because the assignment below overwrites the only reference to
    // it.
    InitailizeAnim();
    // Stage values count from 0 and model keys from 1: value 0 gives "Mascot_Worker_st1".
    const int stage = static_cast<int>(DB::DataManager::user.SelectedStage) + 1;
    anim = ExtensionMethods::WearModel(transform(), mascotKey + std::to_string(stage));
}

void WorkerStaff::AddToQueue(std::function<void()> action, platform::Vector3 visitPos) {
    actionQueue.push_back(std::move(action));
    MoveToVisitPlace(visitPos);
}

void WorkerStaff::MoveToVisitPlace(platform::Vector3 targetPos) {
    if (!TALMERIX::ExtensionMethods::SetOff(navMeshAgent.Get(), targetPos)) {
        return;
    }
    SetAnim(AnimState::isWalking);
    WaitForNavArrivalCo = StartCoroutine(WaitForNavMeshArrival());
}

platform::Routine WorkerStaff::WaitForNavMeshArrival() {
    while (true) {
        if (navMeshAgent && !navMeshAgent->enabled()) {
            navMeshAgent->set_enabled(true);
        }
        // While a path is still being computed the remaining distance does not describe the new
        // walk, so a pending path never counts as arrival.
        const bool arrived = navMeshAgent && navMeshAgent->isActiveAndEnabled() &&
                             !navMeshAgent->pathPending() &&
                             navMeshAgent->remainingDistance() < kArrivalDistance;
        if (arrived) {
            break;
        }
        co_await platform::NextFrame{};
    }
    ExtensionMethods::RunNextAction(actionQueue);
}

void WorkerStaff::StopMove() {
    StopCoroutine(WaitForNavArrivalCo);
    actionQueue.clear();
    if (!navMeshAgent) {
        return;
    }
    // The path can only be reset on an active agent standing on the mesh, so this comes before the
    // agent is disabled.
    if (navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->ResetPath();
        navMeshAgent->set_isStopped(true);
    }
    navMeshAgent->set_enabled(false);
}

void WorkerStaff::InitailizeAnim() {
    if (anim) {
        ObjectPool::Instance().ReturnObjectToPool(&anim->gameObject());
        anim.Reset();
    }
}

}  // namespace TALMERIX::Component::Worker

#include "game/characters/workers/WorkerStaff.h"

#include <utility>

#include "game/data/boot/DataManager.h"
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
    platform::Animator* animator =
        anim ? anim.Get() : gameObject().GetComponentInChildren<platform::Animator>(true);
    if (animator != nullptr) {
        animator->SetFloat("AnimState", static_cast<float>(state));
        animator->SetFloat("CarriageState", 0.0f);
    }
}

void WorkerStaff::InitMascotModeling() {
    InitailizeAnim();
    const int stage = static_cast<int>(DB::DataManager::user.SelectedStage) + 1;
    platform::GameObject* model = ObjectPool::Instance().GetObjectFromPool(mascotKey + std::to_string(stage));
    if (model == nullptr) {
        return;
    }
    model->SetActive(true);
    platform::Transform& placed = model->transform();
    placed.SetParent(&transform());
    placed.set_localScale(platform::Vector3::one());
    placed.set_localRotation(platform::Quaternion::identity());
    placed.set_localPosition(platform::Vector3::zero());
    anim = model->GetComponentInChildren<platform::Animator>();
}

void WorkerStaff::AddToQueue(std::function<void()> action, platform::Vector3 visitPos) {
    actionQueue.push_back(std::move(action));
    MoveToVisitPlace(visitPos);
}

void WorkerStaff::MoveToVisitPlace(platform::Vector3 targetPos) {
    if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled()) {
        return;
    }
    SetAnim(AnimState::isWalking);
    navMeshAgent->set_isStopped(false);
    navMeshAgent->SetDestination(targetPos);
    WaitForNavArrivalCo = StartCoroutine(WaitForNavMeshArrival());
}

platform::Routine WorkerStaff::WaitForNavMeshArrival() {
    while (true) {
        if (navMeshAgent && !navMeshAgent->enabled()) {
            navMeshAgent->set_enabled(true);
        }
        const bool arrived = navMeshAgent && navMeshAgent->isActiveAndEnabled() &&
                             !navMeshAgent->pathPending() &&
                             navMeshAgent->remainingDistance() < kArrivalDistance;
        if (arrived) {
            break;
        }
        co_await platform::NextFrame{};
    }
    if (actionQueue.empty()) {
        co_return;
    }
    std::function<void()> next = std::move(actionQueue.front());
    actionQueue.pop_front();
    next();
}

void WorkerStaff::StopMove() {
    StopCoroutine(WaitForNavArrivalCo);
    actionQueue.clear();
    if (!navMeshAgent) {
        return;
    }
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

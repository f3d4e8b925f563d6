#include "game/characters/workers/WorkerStaff.h"

#include "game/characters/workers/WorkerAttribute.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX::Component::Worker {

namespace {
// Staff wear the model of the worker row with this key: the cleaners'.
constexpr int kStaffRow = 0;
// A walk ends once less than this is left of it.
constexpr float kArrivalDistance = 1.0f;
}  // namespace

void WorkerStaff::Awake() {
    attribute = gameObject().GetComponent<WorkerAttribute>();
    navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
}

std::string WorkerStaff::StaffModel() {
    const auto row = GameInfo::workerStatDatas.find(kStaffRow);
    const auto stage = static_cast<std::size_t>(DB::DataManager::user.SelectedStage);
    if (row == GameInfo::workerStatDatas.end() || stage >= row->second.modelings.size()) {
        platform::Log::Error("WorkerStaff: the worker table names no staff model for the selected stage");
        return {};
    }
    return row->second.modelings[stage];
}

void WorkerStaff::Init() {
    _isCarriage = false;
    ChangeModel(StaffModel());
    WorkType = Enums::WorkType::Staff;
    GetClothes();
}

void WorkerStaff::InitMascotModeling() {
    ChangeModel(mascotKey + std::to_string(static_cast<int>(DB::DataManager::user.SelectedStage) + 1));
}

void WorkerStaff::ChangeModel(const std::string& model) {
    if (!anim && attribute) {
        anim = attribute->anim;
    }
    InitailizeAnim();
    if (model.empty()) {
        return;
    }
    platform::GameObject* worn = ObjectPool::Instance().GetObjectFromPool(model);
    if (worn == nullptr) {
        platform::Log::Error("WorkerStaff: the pool has no model " + model + " for " + gameObject().name());
        return;
    }
    anim = WorkerAttribute::Wear(*worn, transform());
    SetAnim(currentAnimState);
}

void WorkerStaff::SetAnim(AnimState _state) {
    currentAnimState = _state;
    if (anim) {
        WorkerAttribute::ShowPose(*anim, _state, _isCarriage);
    }
}

void WorkerStaff::InitailizeAnim() {
    if (anim) {
        WorkerAttribute::TakeOff(*anim, attribute.Get());
    }
    anim = nullptr;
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
    WaitForNavArrivalCo = StartCoroutine(WaitForNavArrival());
}

platform::Routine WorkerStaff::WaitForNavArrival() {
    for (;;) {
        if (navMeshAgent && !navMeshAgent->enabled()) {
            navMeshAgent->set_enabled(true);
        }
        const bool walking = !navMeshAgent || !navMeshAgent->isActiveAndEnabled() ||
                             navMeshAgent->pathPending() ||
                             navMeshAgent->remainingDistance() >= kArrivalDistance;
        if (!walking) {
            break;
        }
        co_await platform::NextFrame{};
    }
    if (!actionQueue.empty()) {
        std::function<void()> next = std::move(actionQueue.front());
        actionQueue.pop_front();
        next();
    }
}

void WorkerStaff::StopMove() {
    StopCoroutine(WaitForNavArrivalCo);
    actionQueue.clear();
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->ResetPath();
        navMeshAgent->set_isStopped(true);
    }
    if (navMeshAgent) {
        navMeshAgent->set_enabled(false);
    }
}

void WorkerStaff::GetClothes() {
    if (attribute) {
        attribute->InitClothes(transform());
    }
}

}  // namespace TALMERIX::Component::Worker

/*
 * Drives the cycle shared by the workers: a delayed search, a walk with a watcher routine, then an
 * arrival step that acts and usually leads to the next search. TargetFindingStart schedules
 * Finding, an override picks a target and calls WalkTo, and the watcher finishes through EndWalk,
 * which runs the stored step or searches again. The state that holds this together is cancel for
 * the pending wait, walkArrival for the watcher and _action for the step. Init has to run before
 * any of it, as it supplies the work area, stats and layer mask.
 */
#include "game/characters/workers/MoveWorker.h"

#include <algorithm>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStats.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/trash/TrashBox.h"
#include "game/park/trash/TrashManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::Worker {

namespace {
// The model is put on a moment after the worker appears.
constexpr float kDressDelay = 0.1f;
// An agent halts at its stopping distance give or take a rounding: that much more still counts as there.
constexpr float kStopSlack = 0.01f;
}  // namespace

// Components may be absent, so later uses of the agent, collider and attribute test them first.
void MoveWorker::Awake() {
    _rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    capsuleCollider = gameObject().GetComponent<platform::CapsuleCollider>();
    _navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
    attribute = gameObject().GetComponent<WorkerAttribute>();
}

void MoveWorker::OnDisable() {
    CancellToken();
    if (_navMeshAgent) {
        _navMeshAgent->set_enabled(false);
    }
}

// Can run again on a worker that was used before, so it stops the old watcher and dressing step
// and clears the load before setting up anew. The slot and chore are stored first because the
// power and speed totals are computed from them.
void MoveWorker::Init(WorkerSet& _set) {
    workSet = &_set;
    const WorkPositionSet& places = _set.positionSet;
    originPos = places.originPos;
    originRot = places.lookPos;
    searchOrigin = places.workingPos;
    searchRadius = places.workingRadius;
    pickableTrashes = _set.trashTypes;
    const DB::WorkerData& record = _set.workerData();
    workType = record.workType;
    workCount = record.workCount;
    moving = false;
    StopCoroutine(walkArrival);
    StopCoroutine(dressing);

    // With no model worn, the attribute's own animator is taken so that InitailizeAnim below has
    // something to take off.
    if (!anim && attribute) {
        anim = attribute->anim;
    }
    if (attribute) {
        objHolder = attribute->objHolder;
    }
    _isCarriage = false;
    trashStack.clear();
    InitailizeAnim();

    UpdatePower();
    UpdateSpeed();
    if (_navMeshAgent) {
        _navMeshAgent->Warp(originPos);
        _navMeshAgent->set_enabled(true);
    }
    TurnTo(originRot);
    if (capsuleCollider) {
        capsuleCollider->set_enabled(true);
    }
    if (std::string model = ModelName(); !model.empty()) {
        dressing = StartCoroutine(Dress(std::move(model)));
    }
    // An empty or unknown layer name leaves the mask at 0, and the area query then matches no
    // layer. Layer 8 gives 256, and the unsigned shift keeps layer 31 well defined.
    const int layer = searchLayer.empty() ? -1 : platform::LayerMask::NameToLayer(searchLayer);
    layerMask = layer < 0 ? 0 : static_cast<int>(1u << static_cast<unsigned>(layer));

    std::vector<platform::Ref<MoveWorker>>& workers = WorkerManager::Instance().moveWorkers;
    // Repeated Init calls must not list the same worker twice.
    if (std::ranges::find(workers, platform::Ref<MoveWorker>(this)) == workers.end()) {
        workers.emplace_back(this);
    }
    TargetFindingStart();
}

// An empty result means that no model is to be put on, and Init then skips dressing.
std::string MoveWorker::ModelName() const {
    const auto row = GameInfo::workerStatDatas.find(WorkerStats::RowKey(workType));
    if (row == GameInfo::workerStatDatas.end()) {
        platform::Log::Error("MoveWorker: no worker row for " +
                             platform::Enum<Enums::WorkType>::Name(workType) + "; " + gameObject().name() +
                             " keeps its own looks");
        return {};
    }
    // The cast turns a negative stage into a huge index, so the one comparison below rejects both
    // ends: with 3 models, stages 3 and -1 both fail.
    const auto stage = static_cast<std::size_t>(DB::DataManager::user.SelectedStage);
    const std::vector<std::string>& models = row->second.modelings;
    if (stage >= models.size()) {
        platform::Log::Error("MoveWorker: the worker row of " +
                             platform::Enum<Enums::WorkType>::Name(workType) +
                             " names no model for the selected stage");
        return {};
    }
    return models[stage];
}

// The name is taken by value because the routine outlives the call that started it.
platform::Routine MoveWorker::Dress(std::string model) {
    co_await platform::WaitSeconds(kDressDelay);
    platform::GameObject* worn = ObjectPool::Instance().GetObjectFromPool(model);
    if (worn == nullptr) {
        platform::Log::Error("MoveWorker: the pool has no model " + model + " for " + gameObject().name());
        co_return;
    }
    anim = WorkerAttribute::Wear(*worn, transform());
    if (attribute) {
        attribute->InitClothes(worn->transform());
    }
    // Poses set while the worker was undressed were only remembered, so the current one is shown
    // on the new model now.
    SetAnim(currentAnimState);
}

void MoveWorker::InitailizeAnim() {
    if (anim) {
        WorkerAttribute::TakeOff(*anim, attribute.Get());
    }
    anim = nullptr;
}

// Dropping the old source before starting a wait keeps a single search pending, however often this
// is called.
void MoveWorker::TargetFindingStart() {
    CancellToken();
    StartSearchWait();
}

void MoveWorker::StartSearchWait() {
    if (!cancel || cancel->IsCancellationRequested()) {
        cancel.emplace();
    }
    // The wait keeps its own token, so replacing the source in cancel later does not tie it to the
    // new one.
    const platform::CancellationToken token = cancel->Token();
    StartTask(
        [this, token]() -> platform::Task<void> {
            co_await platform::Tasks::Delay(detectionInterval, platform::DelayType::DeltaTime, token);
            Finding();
        },
        platform::TaskLifetime::UntilDisabled)
        .Forget();
}

// Overrides call this first and then read nonNullColliders. Clearing the buffer removes references
// left by an earlier, larger result, and counting starts from zero for the override to add to.
void MoveWorker::Finding() {
    collCount = 0;
    objectCount = 0;
    std::ranges::fill(colliders, platform::Ref<platform::Collider>());
    collCount = platform::Physics::OverlapSphereNonAlloc(searchOrigin, searchRadius, colliders, layerMask,
                                                         platform::QueryTriggerInteraction::Collide);
    nonNullColliders.clear();
    // Copying stops at the first empty slot instead of skipping it. Results beyond the buffer's
    // 1000 slots are not reported.
    for (int i = 0; i < collCount && colliders[static_cast<std::size_t>(i)]; ++i) {
        nonNullColliders.push_back(colliders[static_cast<std::size_t>(i)]);
    }
}

// An agent off the mesh gets no destination, yet the watcher starts all the same: WalkProgress
// then answers Unreachable, which lets the watcher end the walk instead of leaving the worker
// stuck in moving.
void MoveWorker::StartWorking(Vector3 targetPos) {
    moving = true;
    SetAnim(AnimState::isWalking);
    if (_navMeshAgent && _navMeshAgent->isOnNavMesh()) {
        _navMeshAgent->set_isStopped(false);
        _navMeshAgent->SetDestination(targetPos);
    }
    // Stopping the previous watcher first leaves one watcher for the newest walk.
    StopCoroutine(walkArrival);
    walkArrival = StartCoroutine(WaitForNavMeshArrival());
}

MoveWorker::Walk MoveWorker::WalkProgress() const {
    if (!_navMeshAgent || !_navMeshAgent->isOnNavMesh()) {
        return Walk::Unreachable;
    }
    // While the path is still being computed, its status and remaining distance say nothing about
    // the new target, so this test comes before both.
    if (_navMeshAgent->pathPending()) {
        return Walk::Walking;
    }
    // A partial path counts as unreachable too, even though the agent could walk along it.
    if (_navMeshAgent->pathStatus() != platform::NavMeshPathStatus::PathComplete) {
        return Walk::Unreachable;
    }
    return StillFar() ? Walk::Walking : Walk::Arrived;
}

// Expects a valid agent on the mesh, which the callers check first. With a stopping distance of
// 0.5, a remaining distance up to 0.51 counts as there.
bool MoveWorker::StillFar() const {
    return _navMeshAgent->remainingDistance() > _navMeshAgent->stoppingDistance() + kStopSlack;
}

void MoveWorker::Halt() {
    if (_navMeshAgent && _navMeshAgent->isOnNavMesh()) {
        _navMeshAgent->set_isStopped(true);
        _navMeshAgent->ResetPath();
    }
}

// A sleeping worker keeps its pose here unless it is still walking.
void MoveWorker::InitState() {
    bool walking = false;
    if (_navMeshAgent && _navMeshAgent->isOnNavMesh()) {
        _navMeshAgent->set_isStopped(false);
        walking = _navMeshAgent->pathPending() || StillFar();
    }
    if (walking) {
        SetAnim(AnimState::isWalking);
    } else {
        TurnTo(originRot);
        if (currentAnimState != AnimState::isSleeping) {
            SetAnim(AnimState::isIdle);
        }
    }
    _isCarriage = false;
}

void MoveWorker::SetAnim(AnimState _state) {
    currentAnimState = _state;
    if (anim) {
        WorkerAttribute::ShowPose(*anim, _state, _isCarriage);
    }
}

void MoveWorker::SetAnimState() {
    SetAnim(moving ? AnimState::isWalking : AnimState::isIdle);
}

// Cancelling comes before the reset, so waits holding a token learn of it before the source is
// gone.
void MoveWorker::CancellToken() {
    Cancel(cancel);
    cancel.reset();
}

void MoveWorker::Cancel(std::optional<platform::CancellationTokenSource>& _cancel) {
    if (_cancel && !_cancel->IsCancellationRequested()) {
        _cancel->Cancel();
    }
}

// Without a slot the total comes from a default record.
float MoveWorker::totalPowerValue() const {
    return workSet ? WorkerStats::PowerTotal(workType, workSet->workerData())
                   : WorkerStats::PowerTotal(workType, DB::WorkerData{});
}

float MoveWorker::totalSpeedValue() const {
    return workSet ? WorkerStats::SpeedTotal(workType, workSet->workerData())
                   : WorkerStats::SpeedTotal(workType, DB::WorkerData{});
}

// One total feeds both the repair time and the carry limit, so an upgrade changes them together.
void MoveWorker::UpdatePower() {
    actualPower = totalPowerValue();
    maintenaceTime = actualPower;
    carriageMaxCount = WorkerStats::CarryLimit(actualPower);
}

void MoveWorker::UpdateSpeed() {
    actualSpeed = totalSpeedValue();
    if (_navMeshAgent) {
        _navMeshAgent->set_speed(actualSpeed);
    }
}

void MoveWorker::TurnTo(Vector3 point) {
    Vector3 direction = point - transform().position();
    direction.y = 0.0f;
    if (direction.sqrMagnitude() > 1e-6f) {
        transform().set_rotation(platform::Quaternion::LookRotation(direction));
    }
}

// The step is stored before the walk starts, so it is in place whenever the watcher finishes. It
// replaces the step of a walk still under way, which then never runs.
void MoveWorker::WalkTo(Vector3 target, std::function<void()> onArrival) {
    _action = std::move(onArrival);
    StartWorking(WorkerManager::Instance().TargetNavigationPosition(target));
}

// moving is cleared before the arrival step runs, because SetAnimState reads it there to choose
// between walking and idle.
void MoveWorker::EndWalk(bool givenUp) {
    moving = false;
    Halt();
    if (givenUp) {
        walkArrival = {};
        _action = nullptr;
        SetAnim(AnimState::isIdle);
        TargetFindingStart();
    } else {
        RunArrival();
    }
}

bool MoveWorker::WalkToBoxFor(TrashType kind, platform::Ref<TrashBox>& chosen,
                              std::function<void()> onArrival) {
    // With no suitable box, chosen is left empty and onArrival is dropped.
    chosen = NearestBoxFor(kind);
    if (!chosen) {
        InitState();
        TargetFindingStart();
        return false;
    }
    WalkTo(chosen->GetClearPosition(), std::move(onArrival));
    return true;
}

void MoveWorker::RunArrival() {
    // The step may start the next walk; its watcher must not stop this one, which is ending.
    walkArrival = {};
    // The step is moved out before it is called because it may call WalkTo, which assigns _action
    // and would otherwise destroy the function while it runs.
    std::function<void()> arrived = std::move(_action);
    _action = nullptr;
    if (arrived) {
        arrived();
    }
}

// The item is on the stack and flagged before the flight begins, so CarriedCount is already right
// when this returns.
platform::Task<void> MoveWorker::Carry(Trashes& item, float gap, bool player) {
    item.ColOnOff(false);
    item.isCarriage = true;
    _isCarriage = true;
    trashStack.emplace_back(&item.transform());
    // Without a holder the item still counts as carried, but it is not moved.
    if (!objHolder) {
        return platform::Task<void>::CompletedTask();
    }
    const Vector3 holder = objHolder->position();
    // The new item is already counted, hence the minus one: with a gap of 0.15 the first item gets
    // height 0 and the third 0.30.
    const Vector3 spot(holder.x, gap * static_cast<float>(CarriedCount() - 1), holder.z);
    return ExtensionMethods::MoveObject(item.transform(), spot, objHolder.Get(), false, player);
}

// Height counts here, unlike in TurnTo: an offset of (3, 0, 4) gives 25, and (3, 12, 4) gives 169.
float MoveWorker::SqrDistanceTo(Vector3 point) const {
    return (point - transform().position()).sqrMagnitude();
}

// Destroyed and inactive boxes are passed over, and of two equally near ones the first listed
// wins.
TrashBox* MoveWorker::NearestBoxFor(TrashType kind) const {
    TrashBox* chosen = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const platform::Ref<TrashBox>& box : TrashManager::Instance().trashBoxes) {
        if (!box || !box->gameObject().activeInHierarchy() || !box->Accepts(kind)) {
            continue;
        }
        const float distance = SqrDistanceTo(box->transform().position());
        if (distance < nearest) {
            nearest = distance;
            chosen = box.Get();
        }
    }
    return chosen;
}

// An empty reference also gives None, so callers may pass one for an empty stack.
TrashType MoveWorker::KindOf(const platform::Ref<platform::Transform>& item) {
    const Trashes* carried = item ? item->gameObject().GetComponent<Trashes>() : nullptr;
    return carried ? carried->trashType() : TrashType::None;
}

}  // namespace TALMERIX::Component::Worker

/*
 * Cycles between looking for repair pads, walking to the nearest and waiting on it until the
 * repair is over. Finding fills the list and makes the choice, the watcher ends the walk, and the
 * arrival step starts the Maintenance task, which schedules the next search when its wait ends.
 * With no active pad the walk goes home instead, and searching continues from there.
 */
#include "game/characters/workers/MaintenanceWorker.h"

#include <limits>

#include "game/park/facilities/Facility.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX::Component::Worker {

namespace {
bool Shown(const platform::Ref<TALMERIX::Maintenance::MaintenanceTrigger>& pad) {
    return pad && pad->gameObject().activeInHierarchy();
}
}  // namespace

// Init turns searchLayer into the query's mask, so the name has to be set before Init runs.
void MaintenanceWorker::Awake() {
    MoveWorker::Awake();
    searchLayer = "MaintenanceTrigger";
}

void MaintenanceWorker::Finding() {
    MoveWorker::Finding();
    maintenanceList.clear();
    for (const platform::Ref<platform::Collider>& collider : nonNullColliders) {
        if (MaintenanceTrigger* pad = ResultComponent<MaintenanceTrigger>(collider)) {
            maintenanceList.emplace_back(pad);
        }
    }
    // MaintenanceFunc adds to objectCount without resetting it, and relies on the base search
    // having just zeroed it.
    MaintenanceFunc();
    if (objectCount == 0) {
        goingHome_ = true;
        WalkTo(originPos, [this] { ArriveHome(); });
    } else if (!nearMaintenance) {
        TargetFindingStart();
    } else {
        goingHome_ = false;
        WalkTo(nearMaintenance->transform().position(), [this] { ArriveAtPad(); });
    }
}

void MaintenanceWorker::MaintenanceFunc() {
    nearMaintenance = nullptr;
    nearestTrashSqrDistance = std::numeric_limits<float>::max();
    for (const platform::Ref<MaintenanceTrigger>& pad : maintenanceList) {
        if (!Shown(pad)) {
            continue;
        }
        objectCount += 1;
        const float distance = SqrDistanceTo(pad->transform().position());
        // The strict comparison keeps the first listed of two equally near pads. Pads 3 and 4
        // units away compare as 9 and 16.
        if (distance < nearestTrashSqrDistance) {
            nearestTrashSqrDistance = distance;
            nearMaintenance = pad;
        }
    }
}

platform::Routine MaintenanceWorker::WaitForNavMeshArrival() {
    for (;;) {
        const Walk walk = WalkProgress();
        // A walk home has no pad by design, hence the flag. A pad destroyed on the way ends the
        // walk at once, while one merely hidden is noticed in ArriveAtPad.
        const bool givenUp = walk == Walk::Unreachable || (!goingHome_ && !nearMaintenance);
        if (givenUp || walk == Walk::Arrived) {
            EndWalk(givenUp);
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

void MaintenanceWorker::ArriveHome() {
    maintenanceList.clear();
    // InitState can set the idle pose, so the sleeping pose has to come after it.
    InitState();
    SetAnim(AnimState::isSleeping);
    TargetFindingStart();
}

void MaintenanceWorker::ArriveAtPad() {
    if (Shown(nearMaintenance)) {
        StartTask([this, pad = nearMaintenance] { return Maintenance(pad); },
                  platform::TaskLifetime::UntilDisabled)
            .Forget();
        return;
    }
    SetAnim(AnimState::isIdle);
    TargetFindingStart();
}

// The pad is taken by value so that it lives in the coroutine's frame, where the wait's condition
// refers to it. The wait uses the new source in cancel, so TargetFindingStart and OnDisable both
// cancel it.
platform::Task<void> MaintenanceWorker::Maintenance(platform::Ref<MaintenanceTrigger> _maintenance) {
    CancellToken();
    cancel.emplace();
    const platform::CancellationToken token = cancel->Token();
    SetAnim(AnimState::isMaintenance);
    if (_navMeshAgent) {
        _navMeshAgent->set_enabled(false);
    }
    if (_maintenance && _maintenance->facility) {
        TurnTo(_maintenance->facility->transform().position());
    }
    // A pad hidden by its repair sends no exit and keeps its flag: its going ends the wait as well.
    co_await platform::Tasks::WaitUntil(
        [&_maintenance] { return !Shown(_maintenance) || !_maintenance->isManintenancing; }, token);
    // The next walk needs an agent on the mesh, else WalkProgress reports it unreachable, so the
    // agent is switched on before searching again.
    if (_navMeshAgent) {
        _navMeshAgent->set_enabled(true);
    }
    TargetFindingStart();
}

}  // namespace TALMERIX::Component::Worker

#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Worker {
class MoveWorker;
class WorkerSet;
class WorkerStaff;
}  // namespace TALMERIX::Component::Worker

class GoodsShop;

namespace TALMERIX {
class SnackShopTable;
class WorkerAreaManager;
namespace Component {
class GoodsStorageTrigger;
}

// The stage's roster of hired help: its worker slots, their workers and the facility staff. It brings back
// hired workers when the stage starts, snaps destinations to the navigation mesh, stages hires and
// upgrades with the camera, and stops everyone before a stage change.
class WorkerManager : public Singleton<WorkerManager> {
public:
    using MoveWorker = TALMERIX::Component::Worker::MoveWorker;
    using WorkerSet = TALMERIX::Component::Worker::WorkerSet;
    using WorkerStaff = TALMERIX::Component::Worker::WorkerStaff;

    // Every slot of the scene, in registration order.
    std::vector<platform::Ref<WorkerSet>> workerSets;
    // Every initialised worker.
    std::vector<platform::Ref<MoveWorker>> moveWorkers;
    // Every hired facility staff member.
    std::vector<platform::Ref<WorkerStaff>> allStaff;
    // The speed against which the skin shop shows a worker speed bonus.
    float workerDefaultSpeed = 1.0f;
    // The scene's work areas, once their manager was created.
    platform::Ref<WorkerAreaManager> areaManager;
    // The goods storage hub of each kind of box; the first hub of a kind keeps its place.
    std::map<TrashType, platform::Ref<TALMERIX::Component::GoodsStorageTrigger>> GoodsStorages;
    // Every goods shop of the scene, as it was created.
    std::vector<platform::Ref<::GoodsShop>> goodsShops;
    // Every snack table of the scene, as it was created.
    std::vector<platform::Ref<SnackShopTable>> snackShopTables;

    // Pool key of the hire and upgrade effect.
    static constexpr std::string_view UpgradeParticle = "WorkerUpgradeParticle";
    // Seconds the camera takes to a new worker or staff member, and holds there.
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;

    // Hands the default speed to the skin statistics.
    void Awake() override;
    // Every scene object exists by now: hired workers come back.
    void Start() override;
    // Runs every slot's Init in registration order.
    void RestoreWorker();
    // The navigation-mesh point for a destination: the mesh nearest the point 5 units below it, within 10
    // units; that probe point itself when there is none.
    static platform::Vector3 TargetNavigationPosition(platform::Vector3 _pos);
    // Shows the upgrade effect on a character for `duration` seconds.
    void WorkerParticle(platform::Transform& _worker, float duration);
    // Stages a staff member's hire: the camera visits it, it appears with the upgrade effect and its pose
    // (when `Staff`), `getexp` star points are granted and the player record saved.
    platform::Task<void> StaffWorkerProduction(WorkerStaff& _worker, bool Staff, int getexp,
                                               FacilityKeys facilitykey);
    // The camera visits a newly hired or upgraded worker while the avatar waits.
    void WorkerUpgradeProduction(platform::Transform& target);
    // Stops every staff member and worker: waits cancelled, routines ended, models back in the pool; the
    // lists of slots and workers start empty.
    platform::Task<void> WorkerAllStop();
    // The open food orders (placed and not yet served) of FoodA and of FoodB, over the tables of the built
    // snack shops.
    std::pair<int, int> FoodOrdersCounts() const;

private:
    static void ArrowOff(bool off);
    static void Appear(WorkerStaff& worker, bool staff, FacilityKeys facilitykey);
    void StaffStars(WorkerStaff& worker, int getexp);
};

}  // namespace TALMERIX

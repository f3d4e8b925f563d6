#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/characters/stacks/TrashType.h"

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Component::Worker {
class WorkerStaff;
}

class GoodsShop;

namespace TALMERIX {
class SnackShopTable;
namespace Component {
class GoodsStorageTrigger;
}

// The stage's workers and facility staff: what the facilities use of it, the staff list and the staged
// hire of a staff member.
class WorkerManager : public Singleton<WorkerManager> {
public:
    using WorkerStaff = TALMERIX::Component::Worker::WorkerStaff;

    // Every facility staff member placed in the scene.
    std::vector<platform::Ref<WorkerStaff>> allStaff;
    // The goods storage hub of each kind of box; the first hub of a kind keeps its place.
    std::map<TrashType, platform::Ref<TALMERIX::Component::GoodsStorageTrigger>> GoodsStorages;
    // Every goods shop of the scene, as it was created.
    std::vector<platform::Ref<::GoodsShop>> goodsShops;
    // Every snack table of the scene, as it was created.
    std::vector<platform::Ref<SnackShopTable>> snackShopTables;

    // Seconds the camera takes to the new staff member, and holds there.
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;

    // Stages a staff member's hire: the camera visits it, it appears with the upgrade effect and its pose
    // (when `Staff`), `getexp` star points are granted and the player record saved.
    platform::Task<void> StaffWorkerProduction(WorkerStaff& _worker, bool Staff, int getexp,
                                               FacilityKeys facilitykey);
    // The open food orders (placed and not yet served) of FoodA and of FoodB, over the tables of the built
    // snack shops.
    std::pair<int, int> FoodOrdersCounts() const;
    // Shows the upgrade effect on a character for `duration` seconds.
    void WorkerParticle(platform::Transform& _worker, float duration);

private:
    static void ArrowOff(bool off);
    static void Appear(WorkerStaff& worker, bool staff, FacilityKeys facilitykey);
};

}  // namespace TALMERIX

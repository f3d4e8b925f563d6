/*
 * Restores, stages and stops the hired characters. Start runs the slots that registered themselves
 * in workerSets, and a slot whose record says hired makes its worker again. Hires and upgrades
 * hold the player still and send the camera to the character, and the camera's callback lets the
 * player go. A staff hire is a coroutine that also switches the arrow off and keeps staffCamMove
 * false until its waits are over. WorkerAllStop ends the characters' activity and empties the slot
 * and worker lists.
 */
#include "game/characters/workers/WorkerManager.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/skins/UserSkinStat.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/stars/Status.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"

namespace TALMERIX {

namespace {
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Worker::AnimState;

// Seconds the upgrade effect shows on a new staff member, and its size there.
constexpr float kEffectSeconds = 2.0f;
constexpr float kEffectScale = 0.14f;
// The staff member appears while the camera is on its way; the arrow comes back after the visit.
constexpr float kAppearAfter = WorkerManager::kMoveSeconds * 0.7f;
// This is 0.5 * 1.4 + 1.5 + 0.5 = 2.7 seconds. It is counted from the moment the staff member
// appears, 0.35 seconds into the visit, so the arrow returns about 3.05 seconds after the start.
constexpr float kArrowBackAfter = WorkerManager::kMoveSeconds * 1.4f + WorkerManager::kHoldSeconds + 0.5f;
// A destination is looked for on the mesh below it: from this far down, within this reach.
constexpr float kProbeDepth = 5.0f;
constexpr float kProbeReach = 10.0f;
}  // namespace

void WorkerManager::Awake() {
    Singleton<WorkerManager>::Awake();
    UserSkinStat::workerDefaultSpeed = workerDefaultSpeed;
}

// Slots add themselves in their Awake, so restoring waits for Start, when the list is filled.
void WorkerManager::Start() {
    RestoreWorker();
}

void WorkerManager::RestoreWorker() {
    // A slot's Init may register nothing new, but copying keeps the walk safe either way.
    const std::vector<platform::Ref<WorkerSet>> slots = workerSets;
    for (const platform::Ref<WorkerSet>& slot : slots) {
        if (slot) {
            slot->Init();
        }
    }
}

// A destination at height 2 is probed from height -3. On a miss the caller gets that lowered
// point, not the position it passed in.
platform::Vector3 WorkerManager::TargetNavigationPosition(platform::Vector3 _pos) {
    const platform::Vector3 probe(_pos.x, _pos.y - kProbeDepth, _pos.z);
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(probe, hit, kProbeReach, platform::NavMesh::AllAreas)) {
        return hit.position;
    }
    return probe;
}

void WorkerManager::ArrowOff(bool off) {
    // Existing may give null and the arrow may be unset; in both cases the request is dropped.
    const auto* indicator = TALMERIX::Component::UI::UIIndicator::Existing();
    if (indicator && indicator->_arrow2DObj) {
        indicator->_arrow2DObj->ArrowOff(off);
    }
}

// The object is activated before Init, and the pose is applied last. Ticket office staff type,
// those of other facilities take the guide pose, and with staff false no pose is set here.
void WorkerManager::Appear(WorkerStaff& worker, bool staff, FacilityKeys facilitykey) {
    worker.gameObject().SetActive(true);
    worker.Init();
    if (staff) {
        worker.SetAnim(facilitykey == FacilityKeys::TicketOffice ? AnimState::isTyping : AnimState::isGuide);
    }
}

void WorkerManager::StaffStars(WorkerStaff& worker, int getexp) {
    Status::StarPointProduction(worker.transform(), getexp);
    DB::DataManager::SaveUser_Data(true);
}

platform::Task<void> WorkerManager::StaffWorkerProduction(WorkerStaff& _worker, bool Staff, int getexp,
                                                          FacilityKeys facilitykey) {
    // The cheat path does the same granting and saving at once, without camera, sound or waits,
    // and leaves the player and the arrow alone.
    if (ProductionManager::Instance().cheat) {
        WorkerParticle(_worker.transform(), kEffectSeconds);
        Appear(_worker, Staff, facilitykey);
        StaffStars(_worker, getexp);
        co_return;
    }
    // The coroutine outlives this call, so the worker is held through a Ref that can be tested
    // after the wait. If the worker is gone by then, its appearance and stars are skipped, but the
    // arrow and staffCamMove are still restored below.
    platform::Ref<WorkerStaff> worker = &_worker;
    Player::PlayerMove(false);
    ProductionManager::Instance().staffCamMove = false;
    // The player is released by this callback, independently of the delays below, which time the
    // appearance and the arrow.
    CameraManager::Instance().MoveCamToTargetAddOffset(&_worker.transform(), kMoveSeconds, kHoldSeconds,
                                                       [] { Player::PlayerMove(true); });
    ArrowOff(true);
    co_await platform::Tasks::Delay(kAppearAfter);
    if (worker) {
        Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Upgrade).Forget();
        WorkerParticle(worker->transform(), kEffectSeconds);
        Appear(*worker, Staff, facilitykey);
        StaffStars(*worker, getexp);
    }
    co_await platform::Tasks::Delay(kArrowBackAfter);
    ArrowOff(false);
    ProductionManager::Instance().staffCamMove = true;
}

void WorkerManager::WorkerUpgradeProduction(platform::Transform& target) {
    Player::PlayerMove(false);
    CameraManager::Instance().MoveCamToTargetAddOffset(&target, kMoveSeconds, kHoldSeconds,
                                                       [] { Player::PlayerMove(true); });
}

// Two seated open FoodA orders, one served FoodA and one seated open FoodB give {2, 1}. Both
// counts start at zero, so no tables give {0, 0}.
std::pair<int, int> WorkerManager::FoodOrdersCounts() const {
    std::pair<int, int> counts;
    for (const platform::Ref<SnackShopTable>& table : snackShopTables) {
        // The links are tested from table to shop to building, so isBuilt is reached through set
        // references. Tables of an unbuilt shop add nothing.
        if (!table || !table->snackShop || !table->snackShop->building ||
            !table->snackShop->building->isBuilt()) {
            continue;
        }
        for (const Order& order : table->orderList) {
            if (!order.isSitting || order.isServeComplete) {
                continue;
            }
            if (order.orderFood == TrashType::FoodA) {
                counts.first += 1;
            } else if (order.orderFood == TrashType::FoodB) {
                counts.second += 1;
            }
        }
    }
    return counts;
}

void WorkerManager::WorkerParticle(platform::Transform& _worker, float duration) {
    // The effect is decoration: when the pool has none to give, the hire or upgrade goes on
    // without it.
    platform::GameObject* effect = ObjectPool::Instance().GetObjectFromPool(UpgradeParticle);
    if (!effect) {
        return;
    }
    effect->transform().SetParent(&_worker, false);
    effect->transform().set_localPosition({});
    effect->transform().set_localScale({kEffectScale, kEffectScale, kEffectScale});
    effect->SetActive(true);
    // The timed return limits how long the effect shows, so callers have nothing to clean up.
    ObjectPool::Instance().ReturnObjectToPool(effect, duration);
}

platform::Task<void> WorkerManager::WorkerAllStop() {
    for (const platform::Ref<WorkerStaff>& staff : allStaff) {
        if (staff) {
            staff->StopAllCoroutines();
            staff->InitailizeAnim();
        }
    }
    for (const platform::Ref<MoveWorker>& worker : moveWorkers) {
        if (worker) {
            // Waits and routines are ended before Halt and the animation reset, so that neither
            // can set the worker going again afterwards.
            worker->CancellToken();
            worker->StopAllCoroutines();
            worker->Halt();
            worker->InitailizeAnim();
        }
    }
    moveWorkers.clear();
    // Slots register again through WorkerSet::Awake, so slots created later start from an empty
    // list without the old ones.
    workerSets = {};
    platform::Log::Info("Worker All Stop");
    co_await platform::Tasks::NextFrame();
}

}  // namespace TALMERIX

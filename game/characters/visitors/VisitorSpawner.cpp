/*
 * Feeds pooled visitors into the park and takes them back. Awake loads the stage's skins and
 * registers the spawner, and StartSpawn finds the ticket office and starts a loop that tests
 * CanSpawn each frame. Spawn raises _curActiveCount and ReturnVisitor lowers it, so the two must
 * stay paired for the capacity limit to hold. visitorList keeps its entries after a return, which
 * lets VisitorAllStop reach pooled visitors too.
 */
#include "game/characters/visitors/VisitorSpawner.h"

#include <algorithm>

#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/shops/Goods.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX::Component::Visitors {

namespace {
// Visitors out beyond the park's capacity: walking in, queuing at the ticket office, walking out.
constexpr int kCapacityMargin = 30;
// The ticket office's lines hold at most this many before the spawner waits.
constexpr int kTicketOfficeGate = 14;
}  // namespace

int VisitorSpawner::_activeCapacity() const {
    return FacilityManager::Instance().MaximumUserCount + kCapacityMargin;
}

void VisitorSpawner::Awake() {
    // A stage that isn't in the table leaves both skin lists unchanged.
    const auto stage = GameInfo::StageSettingInfo.find(DB::DataManager::user.SelectedStage);
    if (stage != GameInfo::StageSettingInfo.end()) {
        normalSkinData = stage->second.VisitorNormalSkinData;
        vipSkinData = stage->second.VisitorVipSkinData;
    }
    ProductionManager::Instance()._visitorSpawner = this;
    isSpawn = false;
}

void VisitorSpawner::StartSpawn() {
    TickBooth = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    StartCoroutine(SpawnLoop());
}

platform::Routine VisitorSpawner::SpawnLoop() {
    isSpawn = true;
    float timer = 0.0f;
    while (true) {
        // The timer keeps growing while spawning is blocked, so a visitor comes in on the first
        // frame with room. It then restarts from zero: a block of 5 s yields one visitor at once,
        // not five.
        timer += platform::Time::deltaTime();
        if (CanSpawn(timer)) {
            timer = 0.0f;
            Spawn();
        }
        co_await platform::NextFrame{};
    }
}

// The two limits differ at the edge. With a park capacity of 100, the 130th visitor may enter
// while 129 are out, but none at 130; the office still admits at 14 visitors and blocks at 15.
bool VisitorSpawner::CanSpawn(float timer) const {
    // Without a ticket office no visitor could get in, so none is taken.
    return timer >= static_cast<float>(_spawnTime) && _curActiveCount < _activeCapacity() && TickBooth &&
           TickBooth->_currentPlayingVisitor <= kTicketOfficeGate;
}

void VisitorSpawner::Spawn() {
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(VisitorKey);
    auto* visitor = object ? object->GetComponent<VisitorUnit>() : nullptr;
    if (visitor == nullptr) {
        platform::Log::Error("VisitorSpawner: the pool has no visitor under \"" + VisitorKey + "\"");
        return;
    }
    // Counted only once a usable visitor is in hand, so a failed take doesn't use up capacity.
    _curActiveCount += 1;
    object->transform().SetParent(&transform(), true);
    object->transform().set_position(transform().position() + _enterPos);
    object->transform().set_rotation(platform::Quaternion::identity());
    visitor->SetSpawner(*this);
    // The pool hands the same objects out again, so a returning visitor may already be listed; a
    // second entry would make VisitorAllStop handle it twice.
    if (std::find(visitorList.begin(), visitorList.end(), visitor) == visitorList.end()) {
        visitorList.emplace_back(visitor);
    }
}

// The visitor gets no position here and joins neither the count nor visitorList, so VisitorAllStop
// doesn't touch it. The result is null when the pool gives nothing.
platform::GameObject* VisitorSpawner::NoActionVisitorSpawn() {
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(NoActionVisitorKey);
    if (auto* visitor = object ? object->GetComponent<VisitorUnit>() : nullptr) {
        visitor->PairSpawn(*this);
    }
    return object;
}

// Undoes the count made by Spawn, so it fits only visitors that came from there, once for each
// time they were taken.
void VisitorSpawner::ReturnVisitor(VisitorUnit& visitor) {
    _curActiveCount -= 1;
    ObjectPool::Instance().ReturnObjectToPool(&visitor.gameObject());
}

platform::Task<void> VisitorSpawner::VisitorAllStop() {
    // The spawn loop stops first, so no new visitor enters while the list is being worked through.
    StopAllCoroutines();
    for (const platform::Ref<VisitorUnit>& visitor : visitorList) {
        if (!visitor) {
            continue;
        }
        visitor->StopMove();
        visitor->StopAllCoroutines();
        visitor->ModelingReturn();
        // The bubble runs two kinds of work: the camera-facing routine ends with
        // StopAllCoroutines, the timed emotion tasks with Cancel.
        if (visitor->_visitorUI) {
            visitor->_visitorUI->StopAllCoroutines();
            visitor->_visitorUI->Cancel();
        }
        // Goods carried in hand go back to the pool; a box or a cup held is left to its stack.
        if (visitor->_equipItem && visitor->_equipItem->gameObject().GetComponent<Goods>()) {
            ObjectPool::Instance().ReturnObjectToPool(&visitor->_equipItem->gameObject());
            // Cleared so the visitor no longer points at goods the pool may hand to someone else.
            visitor->_equipItem = {};
        }
    }
    co_await platform::Tasks::NextFrame();
}

void VisitorSpawner::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("VisitorKey", VisitorKey);
    visitor.Field("NoActionVisitorKey", NoActionVisitorKey);
    visitor.Field("_spawnTime", _spawnTime);
    visitor.Field("_enterPos", _enterPos);
    visitor.Field("_exitPos", _exitPos);
}

}  // namespace TALMERIX::Component::Visitors

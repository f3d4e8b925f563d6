/*
 * Turns the time that colliders spend on the pad into repair progress. Init ties the pad to its
 * system and hides it; each showing sets the repair time, entries record who is there, and the
 * stay steps add each occupant's share to the fill. A full gauge calls
 * MaintenanceSystem::MaintenanceClear, which zeroes the fill, empties the pad and hides it. Exits
 * and the check in FixedUpdate both remove occupants, and once none is left both go through
 * ClearOccupancy.
 */
#include "game/park/maintenance/MaintenanceTrigger.h"

#include <algorithm>
#include <string>

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/Vibration.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/maintenance/MaintenanceShadow.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTimeCalculator.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX::Maintenance {

namespace {
using TALMERIX::Component::Players::Player;

// The reference is tested first because the other two checks call into the collider.
bool Present(const platform::Ref<platform::Collider>& collider) {
    return collider && collider->enabled() && collider->gameObject().activeInHierarchy();
}
}  // namespace

void MaintenanceTrigger::Init(MaintenanceSystem& system, Facility& owner) {
    initialize = true;
    shadow = gameObject().GetComponent<MaintenanceShadow>();
    if (shadow) {
        shadow->Init();
    }
    facility = &owner;
    maintenanceSystem = &system;
    gameObject().SetActive(false);
}

void MaintenanceTrigger::OnEnable() {
    // The pad can be enabled before Init has set the facility; the repair time then keeps its
    // default.
    if (initialize && facility && facility->_building) {
        // A waiting capacity of 4 gives the base time plus three increments; 0 and 1 both give the
        // base time alone.
        _isPlayerTriggerTimer = MaintenanceTimeCalculator::Calculate(facility->_building->_maxWaitingVisitor);
    }
}

bool MaintenanceTrigger::IsAvatar(const platform::Collider& other) {
    return Player::IsPlayer(other.gameObject());
}

bool MaintenanceTrigger::IsWorker(const platform::Collider& other) {
    return other.gameObject().layer() == platform::LayerMask::NameToLayer("Worker");
}

void MaintenanceTrigger::OnTriggerEnter(platform::Collider& other) {
    // Tested ahead of the avatar and worker checks, so an object with this name part never becomes
    // an occupant, whatever its layer.
    if (other.gameObject().name().find("Mascot") != std::string::npos) {
        return;
    }
    if (IsAvatar(other)) {
        targetRigidbody = Player::Instance().GetRigidbody();
        if (shadow) {
            shadow->Swell();
        }
    } else if (!IsWorker(other) || !ArriveWorker(other)) {
        return;
    }
    if (std::find(others.begin(), others.end(), platform::Ref<platform::Collider>(&other)) == others.end()) {
        others.emplace_back(&other);
    }
    isManintenancing = true;
    cleanner = &other.transform();
    isSoundSFX = true;
}

// True only for a pooled worker that has a rigid body and whose work is repair; for others
// OnTriggerEnter stops before listing the collider. `currentWorker` holds one worker, so a later
// repair worker takes the place of an earlier one.
bool MaintenanceTrigger::ArriveWorker(platform::Collider& other) {
    MoveWorker* worker = ObjectPool::Instance().FindComponent<MoveWorker>(&other.gameObject());
    if (!worker) {
        platform::Log::Error("Error: WorkerWorking 컴포넌트를 찾을 수 없음 - " + other.gameObject().name());
        return false;
    }
    targetRigidbody = worker->_rigidbody;
    WorkerActualPower = worker->actualPower;
    if (!worker->_rigidbody) {
        platform::Log::Error("Error: _working._rigidbody가 null - " + other.gameObject().name());
        return false;
    }
    if (worker->workType != Enums::WorkType::Repair) {
        return false;
    }
    currentWorker = worker;
    _isWorkerTriggerTimer = worker->maintenaceTime;
    return true;
}

// Runs once per collider and step, so the shares of avatar and worker add up over separate calls.
// For a repair time of 10 seconds, the avatar without a speed bonus fills 0.1 per second and a
// worker of power 1 fills 0.025; together they need 8 seconds.
void MaintenanceTrigger::OnTriggerStay(platform::Collider& other) {
    const bool avatar = IsAvatar(other);
    if (!avatar && !IsWorker(other)) {
        return;
    }
    const float step = platform::Time::fixedDeltaTime();
    float rate = 0.0f;
    if (avatar) {
        vibrationTimer += step;
        if (vibrationTimer >= Vibration::vibrationInterval) {
            Vibration::Vibrate();
            vibrationTimer = 0.0f;
        }
        rate += MaintenanceTimeCalculator::IncrementByPlayer(_isPlayerTriggerTimer);
    }
    // A worker contributes only once it has stopped, so merely walking across the pad repairs
    // nothing.
    if (currentWorker && &currentWorker->gameObject() == &other.gameObject() && !currentWorker->moving) {
        rate += MaintenanceTimeCalculator::IncrementByWorker(_isPlayerTriggerTimer, WorkerActualPower);
    }
    // A gauge that is already full adds nothing, so Repaired runs once per filling;
    // MaintenanceClear sets the fill back to 0.
    if (Progress() >= 1.0f) {
        return;
    }
    SetProgress(std::min(Progress() + rate * step, 1.0f));
    if (Progress() >= 1.0f) {
        Repaired();
    }
}

void MaintenanceTrigger::Repaired() {
    ProductionManager::Instance().TutorialDataCheck(TutorialOrder::Maintenance_Attraction01);
    if (maintenanceSystem) {
        maintenanceSystem->MaintenanceClear();
    }
    // Uses `Existing` and a null check, so a repair can finish without an avatar.
    if (Player* avatar = Player::Existing()) {
        avatar->SetAnimState();
    }
}

void MaintenanceTrigger::OnTriggerExit(platform::Collider& other) {
    if (IsAvatar(other) && shadow) {
        shadow->Shrink();
    }
    // Released here as well as in ClearOccupancy, because the avatar may stay on the pad after the
    // worker has left.
    if (currentWorker && &currentWorker->gameObject() == &other.gameObject()) {
        currentWorker = nullptr;
    }
    Forget(other);
}

void MaintenanceTrigger::FixedUpdate() {
    // Without this return an empty pad would run ClearOccupancy, and with it `cancellation`, at
    // every fixed step.
    if (others.empty()) {
        return;
    }
    std::erase_if(others,
                  [](const platform::Ref<platform::Collider>& collider) { return !Present(collider); });
    if (currentWorker && !currentWorker->gameObject().activeInHierarchy()) {
        currentWorker = nullptr;
    }
    if (others.empty()) {
        ClearOccupancy();
    }
}

// Also drops references that have become null, so a destroyed collider cannot keep the pad
// occupied.
void MaintenanceTrigger::Forget(const platform::Collider& other) {
    std::erase_if(others, [&other](const platform::Ref<platform::Collider>& collider) {
        return !collider || collider.Get() == &other;
    });
    if (others.empty()) {
        ClearOccupancy();
    }
}

void MaintenanceTrigger::ClearOccupancy() {
    // Runs before the fields are reset, so the callback can still read the occupants. It stays
    // installed and runs again at the next clearing.
    if (cancellation) {
        cancellation();
    }
    others.clear();
    isManintenancing = false;
    vibrationTimer = 0.0f;
    cleanner = nullptr;
    targetOther = nullptr;
    targetRigidbody = nullptr;
    currentWorker = nullptr;
}

float MaintenanceTrigger::Progress() const {
    return fill_;
}

// `fill_` is the value the repair reads and the image only mirrors it. Nothing is clamped here;
// callers pass 0 to 1.
void MaintenanceTrigger::SetProgress(float fill) {
    fill_ = fill;
    if (_gaugeImage) {
        _gaugeImage->set_fillAmount(fill);
    }
}

void MaintenanceTrigger::Serialize(platform::FieldVisitor& visitor) {
    // The gauge is the only reference that comes through the visitor; the system, facility and
    // shadow come from Init.
    visitor.Field("_gaugeImage", _gaugeImage);
}

}  // namespace TALMERIX::Maintenance

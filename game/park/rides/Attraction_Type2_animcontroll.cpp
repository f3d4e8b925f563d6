/*
 * Switches a line ride's lift between its parked, running and broken states and carries its riders
 * over a change of model. Level and variant, read from the building, select the running animator
 * and the seat list, while a separate animator on this object takes over when the lift stops. The
 * first flag links these paths: a breakdown or a model change sets it, and the next loop start
 * then switches the animators over. BringVisitor and ReturnVisitor work as a pair through
 * VisitorTranforms.
 */
#include "game/park/rides/Attraction_Type2_animcontroll.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/Facility.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {
// Below this tutorial step the first line ride runs faster.
constexpr int kTutorialFullSpeed = 5;
constexpr float kTutorialSpeed = 1.5f;
}  // namespace

void Attraction_Type2_animcontroll::Start() {
    _building = gameObject().GetComponent<Building>();
    anim = gameObject().GetComponent<platform::Animator>();
    if (_building) {
        facilityKeys = _building->_facilityKey;
    }
}

int Attraction_Type2_animcontroll::Level() const {
    return Attraction::RidePath::LevelOf(_building.Get());
}

int Attraction_Type2_animcontroll::ModelingIndex() const {
    return Attraction::RidePath::VariantOf(_building.Get());
}

platform::Animator* Attraction_Type2_animcontroll::SearchAnim(int level, int index) {
    platform::Ref<platform::Animator>* found = playanimators.Get(level, index);
    return found ? found->Get() : nullptr;
}

Attraction_Type2_animcontroll::Waypoints* Attraction_Type2_animcontroll::SearchSeat(int level, int index) {
    return liftseats.Get(level, index);
}

platform::Animator* Attraction_Type2_animcontroll::CurrentAnimator() {
    return SearchAnim(Level(), ModelingIndex());
}

Attraction_Type2_animcontroll::Waypoints* Attraction_Type2_animcontroll::CurrentSeat() {
    return SearchSeat(Level(), ModelingIndex());
}

// May be called again while the lift runs: the switch from the parked look happens once per stop,
// but the speed is set on each call. That also lifts the speed of 0 left by a breakdown. At
// tutorialOrder 4 the speed is 1.5, from 5 on it is 1.
void Attraction_Type2_animcontroll::Attraction_Type2_LoopStart() {
    platform::Animator* running = CurrentAnimator();
    if (first) {
        first = false;
        for (const auto& object : offObject) {
            if (object) {
                object->SetActive(false);
            }
        }
        if (anim) {
            anim->set_enabled(false);
        }
        if (running) {
            running->set_enabled(true);
        }
    }
    if (running) {
        running->SetFloat("Speed", ProductionManager::Instance().tutorialOrder < kTutorialFullSpeed
                                       ? kTutorialSpeed
                                       : 1.0f);
    }
}

// The running animator is slowed to 0 but not disabled here. Setting first makes the next loop
// start turn the object's own animator off again.
void Attraction_Type2_animcontroll::Attraction_Type2_LiftDirty() {
    first = true;
    if (platform::Animator* running = CurrentAnimator()) {
        running->SetFloat("Speed", 0.0f);
    }
    if (anim) {
        anim->set_enabled(true);
    }
    if (_building && _building->_buildingAnimController) {
        _building->_buildingAnimController->SetAnim(BuildingAnimState::Broken);
    }
}

// Restarts the state now playing at the point BringVisitor stored as a normalized time, so a new
// model's lift can go on from where the old one was.
void Attraction_Type2_animcontroll::SitPlay() {
    platform::Animator* running = CurrentAnimator();
    if (running && _building && _building->_facility) {
        running->Play(running->GetCurrentAnimatorStateInfo(0).fullPathHash, 0,
                      _building->_facility->startTime);
    }
}

// With preview set, the step works on the model one level up: at level 1 it gives 2, without
// preview it stays 1.
int Attraction_Type2_animcontroll::UpgradeLevel(bool preview) const {
    return Level() + (preview ? 1 : 0);
}

// Adds one entry per seat, so entry i belongs to seat i. The entries are appended and
// ReturnVisitor clears them, so two calls in a row without it would shift the riders to wrong
// indexes.
void Attraction_Type2_animcontroll::BringVisitor(bool preview) {
    if (!_building || !_building->_facility) {
        return;
    }
    const int level = UpgradeLevel(preview);
    const int index = _building->_facility->GetCurrentModelingIndex(level);
    if (platform::Animator* running = SearchAnim(level, index)) {
        _building->_facility->startTime = running->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    Waypoints* seats = SearchSeat(level, index);
    for (std::size_t i = 0; seats && i < seats->size(); ++i) {
        platform::Transform* seat = (*seats)[i].Get();
        if (!seat || seat->childCount() == 0) {
            VisitorTranforms.emplace_back();
            continue;
        }
        platform::Transform* rider = seat->GetChild(0);
        // Detached with the world pose kept, so the rider stays in place while the models change.
        rider->SetParent(nullptr, true);
        VisitorTranforms.emplace_back(rider);
    }
}

void Attraction_Type2_animcontroll::ReturnVisitor(bool preview) {
    if (!_building || !_building->_facility) {
        return;
    }
    const int level = UpgradeLevel(preview);
    Waypoints* seats = SearchSeat(level, _building->_facility->GetCurrentModelingIndex(level));
    for (std::size_t i = 0; i < VisitorTranforms.size(); ++i) {
        platform::Transform* rider = VisitorTranforms[i].Get();
        if (!rider) {
            continue;
        }
        // A rider keeps its seat number. Going from 6 seats to 4, riders 0 to 3 sit down again and
        // riders 4 and 5 are sent off.
        if (seats && i < seats->size() && (*seats)[i]) {
            Attraction::RidePath::Seat(*rider, *(*seats)[i]);
        } else {
            SendOff(*rider);
        }
    }
    // Without this the loop start would only set the speed and leave the animator of the model now
    // current switched off.
    first = true;
    VisitorTranforms.clear();
    Attraction_Type2_LoopStart();
}

// The rider was already detached by BringVisitor, so only the state of its ride is ended. For the
// avatar both the building's flag and the avatar's own riding state have to be cleared.
void Attraction_Type2_animcontroll::SendOff(platform::Transform& rider) {
    // The shown model has fewer seats: the rider's ride ends here.
    if (auto* visitor = rider.gameObject().GetComponent<VisitorUnit>()) {
        if (_building) {
            _building->PlayingDone(*visitor);
        }
        return;
    }
    if (auto* avatar = rider.gameObject().GetComponent<TALMERIX::Component::Players::Player>()) {
        if (_building) {
            _building->isPlayerRiding = false;
        }
        avatar->PlayerRideAttraction(false);
    }
}

void Attraction_Type2_animcontroll::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("offObject", offObject);
    playanimators.SerializeLists(visitor, "lv0_playanimator", "lv1_playanimator", "lv2_playanimator");
    // Level 0 has a single seat list, levels 1 and 2 have one for each of three variants.
    liftseats.SerializeEach(visitor, "lv0_liftseat_A", {"lv1_liftseat_A", "lv1_liftseat_B", "lv1_liftseat_c"},
                            {"lv2_liftseat_A", "lv2_liftseat_B", "lv2_liftseat_c"});
}

}  // namespace TALMERIX

/*
 * Runs a ride that goes in batches: riders are admitted until the building's maximum is reached,
 * walk in, sit down, and the ride starts once as many are seated. Attraction_Exit then stops the
 * animation and sends them out one after another, and the last to finish resets the ride for the
 * next batch. entranceVisitorList holds the batch in order of admission, with an empty entry
 * standing for the avatar. ridingVisitorNum counts up as riders sit and down as they finish
 * walking out, so each admitted rider has to pass through both steps.
 */
#include "game/park/rides/Attraction_Type3.h"

#include <algorithm>
#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/rides/Attraction_Type3_AnimControll.h"
#include "game/park/rides/BatchCheer.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Attraction {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;
using PlayerAnim = TALMERIX::Component::Players::AnimState;
}  // namespace

void Attraction_Type3::Awake() {
    entranceLine = RidePath::Points(Entrance_WalkLine);
    exitLine = RidePath::Points(Exit_WalkLine);
    // Every variant's controller is initialised, not just the shown one, since an upgrade can
    // change which is current.
    for (const Controllers& list : controllers) {
        for (const auto& controller : list) {
            if (controller) {
                controller->Init(*this);
            }
        }
    }
    building = gameObject().GetComponent<Building>();
    if (building) {
        // Sets the capacity before the first admission, as both the full check and the start of
        // the ride compare against it.
        building->_maxWaitingVisitor = MaximumPeople(LevelOrFirst());
    }
}

void Attraction_Type3::Start() {
    anim = gameObject().GetComponent<platform::Animator>();
}

int Attraction_Type3::level() const {
    return RidePath::LevelOf(building.Get());
}

int Attraction_Type3::modelingIndex() const {
    return RidePath::VariantOf(building.Get());
}

// A negative level counts as level 0, so the capacity table can still be read.
int Attraction_Type3::LevelOrFirst() const {
    return std::max(level(), 0);
}

// A level outside the table gives 0. IsMaxVisitor then holds even for an empty list, as 0 >= 0.
int Attraction_Type3::MaximumPeople(int at) const {
    return at >= 0 && static_cast<std::size_t>(at) < _maximumPeople.size()
               ? _maximumPeople[static_cast<std::size_t>(at)]
               : 0;
}

float Attraction_Type3::AttractionUsingTimer() const {
    return building ? building->attractionUsingTimer : 0.0f;
}

RidePath::Waypoints* Attraction_Type3::SearchSeat(int at, int index) {
    return seats.Get(at, index);
}

RidePath::Waypoints* Attraction_Type3::currentseat() {
    return SearchSeat(level(), modelingIndex());
}

// Only the variant index is checked here; the level relies on LevelSlot giving a valid slot of the
// controllers array.
Attraction_Type3_AnimControll* Attraction_Type3::Controller(int at, int index) {
    const Controllers& list = controllers[static_cast<std::size_t>(RidePath::LevelSlot(at))];
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

Attraction_Type3_AnimControll* Attraction_Type3::current_Attraction_AnimController() {
    return Controller(level(), modelingIndex());
}

platform::Animator* Attraction_Type3::SearchAnim(int at, int index) {
    Attraction_Type3_AnimControll* controller = Controller(at, index);
    return controller ? controller->animator.Get() : nullptr;
}

bool Attraction_Type3::IsMaxVisitor() const {
    return building && static_cast<int>(entranceVisitorList.size()) >= building->_maxWaitingVisitor;
}

// Depends on the building's isPlayerRiding flag, which Exit_SequenceComplate clears with the end
// of the batch.
Attraction_Type3::Player* Attraction_Type3::RidingAvatar() const {
    return building && building->isPlayerRiding ? Player::Existing() : nullptr;
}

// Admits one visitor. The capacity is brought up to date before the visitor is counted, so isPlay
// is worked out from the current level: with a maximum of 4, the fourth admission sets it. Without
// a walk time or a line the visitor sits down at once.
void Attraction_Type3::Attraction_Entrance(VisitorUnit& visitor) {
    attractionStatus_ = AttractionStatus::Entrance;
    if (!building) {
        return;
    }
    if (const int max = MaximumPeople(LevelOrFirst()); max != building->_maxWaitingVisitor) {
        building->_maxWaitingVisitor = max;
    }
    entranceVisitorList.emplace_back(&visitor);
    building->isPlay = IsMaxVisitor();
    building->LeaveVisitor(visitor);
    if (EntranceWalkTime <= 0.0f || entranceLine.empty()) {
        AttractionSitting(&visitor);
        return;
    }
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Attraction_Type3> self = this;
    visitor.SetAnim(AnimState::isWalking);
    RidePath::Walk walk;
    walk.owner = &visitor;
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    // The walk takes time, so ride and rider are held as Refs and checked again when it ends.
    walk.done = [self, rider] {
        if (self && rider) {
            self->AttractionSitting(rider.Get());
        }
    };
    RidePath::Move(visitor.transform(), entranceLine, EntranceWalkTime, std::move(walk));
}

void Attraction_Type3::Attraction_Entrance(Player& player) {
    attractionStatus_ = AttractionStatus::Entrance;
    player.PlayerRideAttraction(true);
    // The avatar is no VisitorUnit, so an empty entry takes its place. It keeps the count right,
    // and Attraction_Exit reads it as the avatar.
    entranceVisitorList.emplace_back();
    if (building) {
        building->isPlay = IsMaxVisitor();
    }
    if (EntranceWalkTime <= 0.0f || entranceLine.empty()) {
        AttractionSitting(nullptr);
        return;
    }
    const platform::Ref<Player> avatar = &player;
    const platform::Ref<Attraction_Type3> self = this;
    RidePath::Walk walk;
    walk.owner = this;
    walk.started = [avatar] {
        if (avatar) {
            avatar->SetAnim(PlayerAnim::isWalking);
        }
    };
    walk.done = [self] {
        if (self) {
            self->AttractionSitting(nullptr);
        }
    };
    RidePath::Move(player.transform(), entranceLine, EntranceWalkTime, std::move(walk));
}

// A null visitor means the avatar. The seat index is the number seated so far, so the first rider
// takes seat 0, and the count must be raised only after the seat is chosen. A rider for whom no
// seat is found is still counted, otherwise the batch could not reach its maximum.
void Attraction_Type3::AttractionSitting(VisitorUnit* visitor) {
    const bool upgrading = building && building->isUpgrade && building->_facility;
    // During an upgrade the rider goes to the next level's model: a ride at level 0 seats it on
    // the level 1 variant.
    Waypoints* list = upgrading
                          ? SearchSeat(level() + 1, building->_facility->GetCurrentModelingIndex(level() + 1))
                          : currentseat();
    platform::Transform* rider = visitor ? &visitor->transform() : nullptr;
    Player* avatar = visitor ? nullptr : Player::Existing();
    if (avatar) {
        rider = &avatar->transform();
    }
    const auto slot = static_cast<std::size_t>(ridingVisitorNum);
    if (rider && list && slot < list->size() && (*list)[slot]) {
        RidePath::Seat(*rider, *(*list)[slot]);
    }
    ridingVisitorNum += 1;
    if (avatar) {
        avatar->SetAnim(PlayerAnim::isAttractSitting);
    } else if (visitor) {
        visitor->SetAnim(AnimState::isSliding);
    }
    AttractionPlaying();
}

void Attraction_Type3::AllVisitors_AnimStateChange(AnimState state) {
    for (const auto& rider : entranceVisitorList) {
        if (rider) {
            rider->SetAnim(state);
        }
    }
}

// Called after each rider sits down, but acts only when the batch is complete: with a maximum of
// 4, the first three calls return here and the fourth starts the ride.
void Attraction_Type3::AttractionPlaying() {
    if (!building || ridingVisitorNum < building->_maxWaitingVisitor) {
        return;
    }
    attractionStatus_ = AttractionStatus::Playing;
    AllVisitors_AnimStateChange(AnimState::isSliding);
    if (Player* avatar = RidingAvatar()) {
        avatar->SetAnim(PlayerAnim::isAttractRiding);
    }
    // The object's own animator is off while the model's controller plays; AttractionAnimEnd
    // switches it on again.
    if (anim) {
        anim->set_enabled(false);
    }
    building->StartCoroutine(building->FacilityUsingTimerTogether(building->attractionUsingTimer, noRiders_));
    if (Attraction_Type3_AnimControll* controller = current_Attraction_AnimController()) {
        controller->AttractionAnimPlay();
    }
}

void Attraction_Type3::Attraction_Exit() {
    // A second call during the same exit would count maintenance twice and start the walks again.
    // The status stays Exit until the next admission.
    if (attractionStatus_ == AttractionStatus::Exit) {
        return;
    }
    if (building && building->_facility && building->_facility->_maintenanceSystem) {
        building->_facility->_maintenanceSystem->MaintenaceSystemCount();
    }
    attractionStatus_ = AttractionStatus::Exit;
    AllVisitors_AnimStateChange(AnimState::isSliding);
    if (Player* avatar = RidingAvatar()) {
        avatar->SetAnim(PlayerAnim::isAttractSitting);
    }
    AttractionAnimEnd();
    BatchCheer::Cheer(entranceVisitorList);
    // The smaller of the two counts keeps the index inside the list.
    const int seated = std::min(ridingVisitorNum, static_cast<int>(entranceVisitorList.size()));
    // The last seated leaves first. With 3 riders, index 2 starts at once, index 1 after one
    // kExitSpacing and index 0 after two.
    for (int i = seated - 1; i >= 0; --i) {
        const float delay = static_cast<float>(seated - 1 - i) * kExitSpacing;
        if (VisitorUnit* rider = entranceVisitorList[static_cast<std::size_t>(i)].Get()) {
            Exit(*rider, delay);
        } else if (Player* avatar = Player::Existing()) {
            Exit(*avatar, delay);
        }
    }
}

void Attraction_Type3::AttractionAnimEnd() {
    if (anim) {
        anim->set_enabled(true);
    }
    for (const auto& controller : controllers[static_cast<std::size_t>(RidePath::LevelSlot(level()))]) {
        platform::Animator* animator = controller ? controller->animator.Get() : nullptr;
        // Variants that are hidden or already stopped are left alone.
        if (animator && animator->enabled() && controller->gameObject().activeInHierarchy()) {
            animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
            animator->set_enabled(false);
        }
    }
}

void Attraction_Type3::Exit(VisitorUnit& visitor, float delayTime) {
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Attraction_Type3> self = this;
    RidePath::Walk walk;
    walk.delay = delayTime;
    walk.owner = &visitor;
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    // The walking animation is set when the walk starts, not here, because the rider may still
    // have to sit out its delay.
    walk.started = [rider] {
        if (rider) {
            rider->SetAnim(AnimState::isWalking);
        }
    };
    walk.done = [self, rider] {
        if (!self || !rider) {
            return;
        }
        // This comes before PlayingDone, so when the last rider finishes, the batch is reset, and
        // that rider detached, before the building takes it back.
        self->Exit_SequenceComplate();
        if (self->building) {
            self->building->PlayingDone(*rider);
        }
    };
    RidePath::Move(visitor.transform(), exitLine, ExitWalkTime, std::move(walk));
}

void Attraction_Type3::Exit(Player& player, float delayTime) {
    const platform::Ref<Player> avatar = &player;
    const platform::Ref<Attraction_Type3> self = this;
    RidePath::Walk walk;
    walk.delay = delayTime;
    walk.owner = this;
    walk.started = [avatar] {
        if (avatar) {
            avatar->SetAnim(PlayerAnim::isWalking);
        }
    };
    // The avatar and the ride are checked separately, so the avatar is released even if the ride
    // is gone by then.
    walk.done = [self, avatar] {
        if (avatar) {
            avatar->transform().SetParent(nullptr, true);
            avatar->PlayerRideAttraction(false);
        }
        if (self) {
            self->Exit_SequenceComplate();
        }
    };
    RidePath::Move(player.transform(), exitLine, ExitWalkTime, std::move(walk));
}

// Called once per rider at the end of its walk; all but the last only lower the count. The last
// one detaches the remaining riders, restores their scale, takes over a capacity changed by an
// upgrade and opens the ride again.
void Attraction_Type3::Exit_SequenceComplate() {
    ridingVisitorNum -= 1;
    if (ridingVisitorNum > 0) {
        return;
    }
    for (const auto& rider : entranceVisitorList) {
        // Riders already sent on by their own end are their spawner's again.
        if (rider && !(rider->_visitorSpawner &&
                       rider->transform().parent() == &rider->_visitorSpawner->transform())) {
            rider->transform().set_localScale(platform::Vector3::one());
            rider->transform().SetParent(nullptr, true);
        }
    }
    if (building) {
        if (const int max = MaximumPeople(LevelOrFirst()); max != building->_maxWaitingVisitor) {
            building->_maxWaitingVisitor = max;
        }
        building->isPlay = false;
        building->isPlayerRiding = false;
    }
    // Cleared last, as the loop above still needs the entries.
    entranceVisitorList.clear();
}

// Detaches the riders in place before the models change and stores how far the animation has run.
// No separate list is needed, because entranceVisitorList still holds them. The avatar's entry is
// empty, so it is passed over here and in ReturnVisitor.
void Attraction_Type3::BringVisitor(bool preview) {
    if (!building || !building->_facility) {
        return;
    }
    const int at = level() + (preview ? 1 : 0);
    const int index = building->_facility->GetCurrentModelingIndex(at);
    if (platform::Animator* animator = SearchAnim(at, index)) {
        building->_facility->startTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    for (const auto& rider : entranceVisitorList) {
        if (rider) {
            rider->transform().SetParent(nullptr, true);
        }
    }
}

void Attraction_Type3::ReturnVisitor(bool preview) {
    if (!building || !building->_facility) {
        return;
    }
    const int at = level() + (preview ? 1 : 0);
    Waypoints* list = SearchSeat(at, building->_facility->GetCurrentModelingIndex(at));
    // The list index serves as the seat number, which matches AttractionSitting as long as riders
    // sit down in the order they were admitted.
    for (std::size_t i = 0; list && i < entranceVisitorList.size(); ++i) {
        if (entranceVisitorList[i] && i < list->size() && (*list)[i]) {
            RidePath::Seat(entranceVisitorList[i]->transform(), *(*list)[i]);
        }
    }
}

void Attraction_Type3::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("EntranceWalkTime", EntranceWalkTime);
    visitor.Field("ExitWalkTime", ExitWalkTime);
    visitor.Field("_maximumPeople", _maximumPeople);
    visitor.Field("Entrance_WalkLine", Entrance_WalkLine);
    visitor.Field("Exit_WalkLine", Exit_WalkLine);
    seats.SerializeEach(visitor, "Lv0_Attraction_A",
                        {"Lv1_Attraction_A", "Lv1_Attraction_B", "Lv1_Attraction_C"},
                        {"Lv2_Attraction_A", "Lv2_Attraction_B", "Lv2_Attraction_C"});
    // One controller list per level; the position in a list is the variant index that Controller
    // looks up.
    visitor.Field("Lv0_Attraction_controller", controllers[0]);
    visitor.Field("Lv1_Attraction_controller", controllers[1]);
    visitor.Field("Lv2_Attraction_controller", controllers[2]);
}

}  // namespace TALMERIX::Attraction

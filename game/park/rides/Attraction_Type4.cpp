/*
 * Seats each arriving rider at once, starts one shared timer when the batch is full, and lets the
 * riders off one by one. Attraction_Entrance adds to Visitors and then tries AttractionPlaying;
 * Exit finds a place to get off and Attraction_Exit takes the rider out again. The size of
 * Visitors gives both the next seat's index and the test for a full batch. Towels take a second
 * path through Trashes, and the building's isDirty follows that list. BringVisitor and
 * ReturnVisitor belong around a change of model: the first detaches the riders, the second seats
 * them again.
 */
#include "game/park/rides/Attraction_Type4.h"

#include <algorithm>

#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/Facility.h"
#include "game/park/rides/BatchCheer.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Attraction {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;
using Stage = Enums::Stage;

Stage SelectedStage() {
    return DB::DataManager::user.SelectedStage;
}

// The drop towers and the group coaster pose apart from the other towel rides on some stages.
bool IsTowerOrGroupCoaster(FacilityKeys key) {
    return key == FacilityKeys::KidsDropTower01 || key == FacilityKeys::KidsDropTower02 ||
           key == FacilityKeys::Roller02;
}

// Stage6 and Stage2 swap the two poses between the towers with Roller02 and the other rides; on
// other stages everybody gets isSitting.
AnimState SeatedPose(FacilityKeys key) {
    const bool tower = IsTowerOrGroupCoaster(key);
    switch (SelectedStage()) {
        case Stage::Stage6:
            return tower ? AnimState::isSitStandardStay : AnimState::isSitting;
        case Stage::Stage2:
            return tower ? AnimState::isSitting : AnimState::isSitStandardStay;
        default:
            return AnimState::isSitting;
    }
}

// Stage6 goes by its own list of keys, not by the tower test. Roller02 therefore rides with hands
// up on Stage6 but slides on Stage2, while KidsDropTower01 slides on both.
AnimState RidingPose(FacilityKeys key) {
    const bool handsUp6 = key == FacilityKeys::KidsRide01 || key == FacilityKeys::KidsRide02 ||
                          key == FacilityKeys::KidsRide03 || key == FacilityKeys::Roller02;
    switch (SelectedStage()) {
        case Stage::Stage6:
            return handsUp6 ? AnimState::isSitRideHandsUp : AnimState::isSliding;
        case Stage::Stage2:
            return IsTowerOrGroupCoaster(key) ? AnimState::isSliding : AnimState::isSitRideHandsUp;
        default:
            return AnimState::isSliding;
    }
}
}  // namespace

void Attraction_Type4::Awake() {
    building = gameObject().GetComponent<Building>();
    // The saved level's seats from the start, so the park's room after a reload is what it was in play.
    const DB::BuildingData* record = building ? building->_buildingData() : nullptr;
    if (building && !_maximumPeople.empty()) {
        // A missing record and a negative Level both count as level 0.
        building->_maxWaitingVisitor = MaximumPeople(record ? std::max(record->Level, 0) : 0);
    }
}

void Attraction_Type4::Start() {
    buildingData = building ? building->_buildingData() : nullptr;
}

int Attraction_Type4::Level() const {
    return buildingData ? buildingData->Level : -1;
}

int Attraction_Type4::Modelingindex() const {
    return buildingData ? buildingData->ModelingIndex : -1;
}

platform::Animator* Attraction_Type4::GetAnimator(int level, int index) {
    platform::Ref<platform::Animator>* found = playanimators.Get(level, index);
    return found ? found->Get() : nullptr;
}

RidePath::Waypoints* Attraction_Type4::GetSeat(int level, int index) {
    return liftseats.Get(level, index);
}

// A level outside the list has 0 seats: with three entries, levels -1 and 3 both give 0.
int Attraction_Type4::MaximumPeople(int level) const {
    return level >= 0 && static_cast<std::size_t>(level) < _maximumPeople.size()
               ? _maximumPeople[static_cast<std::size_t>(level)]
               : 0;
}

// Without a record Level() is -1, for which MaximumPeople gives 0; raising it to 0 yields the
// first level's seats instead.
int Attraction_Type4::MaxOfLevel() const {
    return MaximumPeople(std::max(Level(), 0));
}

// Compares with the building's limit, not the level's; Attraction_Entrance brings the two into
// line.
bool Attraction_Type4::IsMaxVisitor() const {
    return building && static_cast<int>(Visitors.size()) >= building->_maxWaitingVisitor;
}

void Attraction_Type4::AlignToParent(platform::Transform& target, platform::Transform& parent) {
    RidePath::Seat(target, parent);
}

void Attraction_Type4::AllVisitors_AnimStateChange(AnimState state) {
    for (const auto& rider : Visitors) {
        if (rider) {
            rider->SetAnim(state);
        }
    }
}

void Attraction_Type4::Attraction_Entrance(VisitorUnit& visitor) {
    attractionStatus_ = AttractionStatus::Entrance;
    // The rider joins the list first, because the steps below count it: the third rider makes the
    // size 3 and so gets slot 2.
    Visitors.emplace_back(&visitor);
    if (visitor.navmodifier) {
        visitor.navmodifier->AddAreaToMask(Areas::NotWalkable);
    }
    if (visitor.navMeshAgent) {
        visitor.navMeshAgent->set_enabled(false);
    }
    if (!building) {
        return;
    }
    // Read again at each entry, so a changed level sets the new batch size before
    // AttractionPlaying compares against it.
    const int max = MaxOfLevel();
    if (max != building->_maxWaitingVisitor) {
        building->_maxWaitingVisitor = max;
    }
    if (static_cast<int>(Visitors.size()) < max) {
        building->isPlay = false;
    }
    // Attraction_Exit tests the opposite, so each rider gets one LeaveVisitor call as long as the
    // limit is at least 1 and stays the same in between. With 4 seats and a _colWaitingVisitor of
    // 1 the call comes here; with 1 seat, or another _colWaitingVisitor, it comes on the way out.
    if (max > 1 && building->_colWaitingVisitor == 1) {
        building->LeaveVisitor(visitor);
    }
    Waypoints* seats = CurrentSeat();
    const std::size_t slot = Visitors.size() - 1;
    // A rider without a seat for its slot stays where it stands but still counts towards the
    // batch.
    if (seats && slot < seats->size() && (*seats)[slot]) {
        AlignToParent(visitor.transform(), *(*seats)[slot]);
    }
    visitor.SetAnim(SeatedPose(building->_facilityKey));
    AttractionPlaying();
}

void Attraction_Type4::AttractionPlaying() {
    // With a limit of 4, the first three entries return here and the fourth starts the ride.
    if (!building || static_cast<int>(Visitors.size()) < building->_maxWaitingVisitor) {
        return;
    }
    building->isPlay = true;
    attractionStatus_ = AttractionStatus::Playing;
    AllVisitors_AnimStateChange(RidingPose(building->_facilityKey));
    if (building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);
    }
    // One timer serves the whole batch, and its coroutine runs on the building rather than on this
    // behaviour.
    building->StartCoroutine(building->FacilityUsingTimerTogether(building->attractionUsingTimer, Visitors));
}

void Attraction_Type4::Exit(VisitorUnit& visitor) {
    // The rider's present position is the fallback when there is no building or its line has no
    // first point.
    platform::Vector3 pos = visitor.transform().position();
    if (building) {
        const auto line =
            static_cast<std::size_t>(std::clamp(visitor.currentWaitingListNum, 0, Building::kMaxLines - 1));
        const auto& points = building->linePoints[line];
        if (!points.empty() && points.front()) {
            pos = points.front()->position();
        }
    }
    Attraction_Exit(visitor, pos);
}

void Attraction_Type4::Attraction_Exit(VisitorUnit& visitor, platform::Vector3 pos) {
    // The first rider off changes the status, so later ones skip this block until an entrance sets
    // it back. It has to run before the rider is erased, so that the cheer is drawn from everybody
    // still in Visitors.
    if (attractionStatus_ != AttractionStatus::Exit) {
        attractionStatus_ = AttractionStatus::Exit;
        BatchCheer::Cheer(Visitors);
        AllVisitors_AnimStateChange(AnimState::isSliding);
    }
    // Hands over from the model's animator to the one on this object. During an upgrade, and for
    // the SnackShop, both are left as they are.
    if (building && !building->isUpgrade && building->_facilityKey != FacilityKeys::SnackShop) {
        if (platform::Animator* ride = CurrentAnim()) {
            ride->set_enabled(false);
        }
        if (auto* own = gameObject().GetComponent<platform::Animator>()) {
            own->set_enabled(true);
        }
    }
    // Takes back the area added in Attraction_Entrance; otherwise the rider would keep it in its
    // mask after the ride.
    if (visitor.navmodifier) {
        visitor.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
    }
    RidePath::BackOnFoot(visitor, pos);
    // Covers the riders that Attraction_Entrance did not already release from the waiting line.
    if (building && (building->_colWaitingVisitor != 1 || building->_maxWaitingVisitor == 1)) {
        building->LeaveVisitor(visitor);
    }
    visitor.NextOrder();
    // Matches by address, which also leaves empty entries in place. isPlay is cleared below only
    // when no entry remains, since the others are still getting off.
    std::erase_if(Visitors,
                  [&visitor](const platform::Ref<VisitorUnit>& rider) { return rider.Get() == &visitor; });
    if (Visitors.empty() && building) {
        building->isPlay = false;
    }
}

void Attraction_Type4::VsitiorAnimSet() {
    if (!building) {
        return;
    }
    // isPlay decides the pose here, not attractionStatus_.
    const bool riding = building->isPlay;
    AllVisitors_AnimStateChange(riding ? RidingPose(building->_facilityKey)
                                       : SeatedPose(building->_facilityKey));
}

void Attraction_Type4::TrashPlacement() {
    CreateTrash();
    DirtyCheck();
}

void Attraction_Type4::CreateTrash() {
    // The number of towels in the list picks the point: with two in Trashes the next one goes to
    // trashPoint[2].
    const std::size_t k = Trashes.size();
    // Every towel point holds a towel already: a further one would have nowhere to lie.
    if (k >= trashPoint.size() || !trashPoint[k]) {
        return;
    }
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(trashKey);
    if (!object) {
        return;
    }
    object->SetActive(true);
    AlignToParent(object->transform(), *trashPoint[k]);
    auto* towel = ObjectPool::Instance().FindComponent<Towel>(object);
    if (!towel) {
        return;
    }
    Sound::SoundManager::Instance()
        .PlaySFXOneShot(Sound::SFX::SE_TowelThrow, transform().position())
        .Forget();
    towel->set_trashType(TrashType::Trash);
    towel->ItemAllOff();
    // The trash type doubles as an index into the towel's renderers, so the enum and that list
    // must keep the same order.
    const auto slot = static_cast<std::size_t>(TrashType::Trash);
    if (slot < towel->_meshRenderer.size() && towel->_meshRenderer[slot]) {
        towel->_meshRenderer[slot]->gameObject().SetActive(true);
    }
    towel->ResetTrash(this, nullptr, nullptr);
    towel->Init();
    // Only a towel that is fully set up joins the list, because an entry here is what makes the
    // ride dirty.
    Trashes.emplace_back(towel);
}

void Attraction_Type4::DirtyCheck() {
    if (!building) {
        return;
    }
    // Worked out from the list each time, so it stays right even when CreateTrash returned without
    // adding a towel.
    building->isDirty = !Trashes.empty();
    // A broken ride keeps its broken look until it is repaired.
    if (building->_buildingAnimController && !building->isBroken) {
        building->_buildingAnimController->SetAnim(Trashes.empty() ? BuildingAnimState::Idle
                                                                   : BuildingAnimState::Dirty);
    }
}

void Attraction_Type4::GetTrash(Towel& towel) {
    Towel::RemoveFrom(Trashes, towel);
    // While other towels remain the ride is dirty already, so only the last one taken calls for a
    // new check.
    if (Trashes.empty()) {
        DirtyCheck();
    }
}

// Resets the flag directly and, unlike DirtyCheck, leaves the building's animation state alone.
void Attraction_Type4::TrashClear() {
    if (building) {
        building->isDirty = false;
    }
    for (const auto& towel : Trashes) {
        if (towel) {
            ObjectPool::Instance().ReturnObjectToPool(&towel->gameObject());
        }
    }
    Trashes.clear();
}

void Attraction_Type4::BringVisitor(bool preview) {
    if (!building || !building->_facility) {
        return;
    }
    // A preview concerns the model one level up: at level 1 it reads the animator of level 2.
    const int at = Level() + (preview ? 1 : 0);
    if (platform::Animator* animator = GetAnimator(at, building->_facility->GetCurrentModelingIndex(at))) {
        building->_facility->startTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    // Riders are detached with their world position kept, so they no longer hang on the seats of
    // the model being changed.
    for (const auto& rider : Visitors) {
        if (rider) {
            rider->transform().SetParent(nullptr, true);
        }
    }
}

void Attraction_Type4::ReturnVisitor(bool preview) {
    if (building && building->_facility) {
        const int at = Level() + (preview ? 1 : 0);
        Waypoints* seats = GetSeat(at, building->_facility->GetCurrentModelingIndex(at));
        // Rider i takes seat i. The loop ends with the shorter list, so riders beyond the last
        // seat stay detached.
        for (std::size_t i = 0; seats && i < Visitors.size() && i < seats->size(); ++i) {
            if (Visitors[i] && (*seats)[i]) {
                AlignToParent(Visitors[i]->transform(), *(*seats)[i]);
            }
        }
    }
    // Towels are cleared even when there is no facility to seat the riders by.
    TrashClear();
}

void Attraction_Type4::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("trashKey", trashKey);
    visitor.Field("_maximumPeople", _maximumPeople);
    playanimators.SerializeLists(visitor, "lv0_playanimator", "lv1_playanimator", "lv2_playanimator");
    // Level 0 has a single seat set, while levels 1 and 2 have one for each of the variants A to
    // C.
    liftseats.SerializeEach(visitor, "lv0_liftseat_A", {"lv1_liftseat_A", "lv1_liftseat_B", "lv1_liftseat_C"},
                            {"lv2_liftseat_A", "lv2_liftseat_B", "lv2_liftseat_C"});
    visitor.Field("trashPoint", trashPoint);
}

}  // namespace TALMERIX::Attraction

/*
 * Turns a facility's condition into animator values and keeps the shown ride model's clip in step
 * with the ride's use time. A requested state first passes through the building's broken and dirty
 * flags, and the outcome is written to the float "State" of the facility's own animator. Some ride
 * kinds are instead played by an animator on the model, which is looked up, cached and then given
 * its speed. AnimControllerInit has to run first, because the key, the building and the base use
 * time come from it.
 */
#include "game/park/facilities/BuildingAnimController.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/render/animation/AnimationClip.h"

namespace {
using Kind = FacilityAttraction::Kind;

// The tutorial step from which rides run at their own pace.
constexpr int kTutorialFullSpeed = 5;

// Gives each kind its own bit, so one HasKind call can test for several kinds joined with `|`.
constexpr int Bit(Kind kind) {
    return 1 << static_cast<int>(kind);
}

// A range test on enumerator order: a key placed between these two counts as a small ride too.
bool IsSmallRide(FacilityKeys key) {
    return key >= FacilityKeys::KidsRide01 && key <= FacilityKeys::KidsDropTower02;
}
}  // namespace

void BuildingAnimController::AnimControllerInit(Building& owner) {
    building = &owner;
    key = owner._facilityKey;
    // Attract overwrites the building's use time, so the unmodified value is kept here as the base
    // for later calculations.
    prevTimer = owner.attractionUsingTimer;
}

// False without a building or once the attraction's component is gone; a true result therefore
// also tells callers that `building` and `_attraction` can be dereferenced.
bool BuildingAnimController::HasKind(int kinds) const {
    const FacilityAttraction* ride =
        building && building->_attractionComponent ? building->_attraction : nullptr;
    return ride && (kinds & Bit(ride->AttractionKind())) != 0;
}

BuildingAnimState BuildingAnimController::Shown(BuildingAnimState requested) const {
    // Only Idle and Dirty give way to the building's condition; Attract and Broken pass unchanged.
    // Idle requested while both flags are set comes out as Broken.
    if (requested != BuildingAnimState::Idle && requested != BuildingAnimState::Dirty) {
        return requested;
    }
    if (building && building->isBroken) {
        return BuildingAnimState::Broken;
    }
    if (building && building->isDirty) {
        return BuildingAnimState::Dirty;
    }
    return requested;
}

void BuildingAnimController::SetAnim(BuildingAnimState _state) {
    if (_state == BuildingAnimState::Birth) {
        if (anim) {
            anim->Play("Birth", 0, 0.0f);
        }
        // Birth leaves before "State" is written, so the float keeps its earlier value during the
        // grow-in.
        return;
    }
    const BuildingAnimState shown = Shown(_state);
    switch (shown) {
        case BuildingAnimState::Dirty:
        case BuildingAnimState::Broken:
            // Type1 and Type2 rides and the snack shop keep their model's animator as it is; the
            // others are frozen in the first pose.
            if (!HasKind(Bit(Kind::Type1) | Bit(Kind::Type2)) && key != FacilityKeys::SnackShop) {
                StopInFirstPose();
            }
            break;
        case BuildingAnimState::Attract:
            if (key != FacilityKeys::SnackShop && HasKind(Bit(Kind::Type3) | Bit(Kind::Type4))) {
                if (anim) {
                    anim->set_enabled(false);
                }
                if (platform::Animator* child =
                        GetChildAnimator(buildingData()->Level, buildingData()->ModelingIndex)) {
                    child->set_enabled(true);
                }
                // Works on the cached `_ChildAnimator`, so the GetChildAnimator call above has to
                // come first.
                Attract();
            }
            break;
        default:
            break;
    }
    // Every state's preparation takes no time, so the state changes at once.
    if (anim) {
        // Writes the resolved state, not the requested one: after SetAnim(Idle) on a dirty
        // facility, GetAnim(Idle) is false and GetAnim(Dirty) is true.
        anim->SetFloat("State", static_cast<float>(shown));
    }
}

void BuildingAnimController::StopInFirstPose() {
    if (anim) {
        anim->set_enabled(true);
    }
    if (!buildingData()) {
        return;
    }
    platform::Animator* child = GetChildAnimator(buildingData()->Level, buildingData()->ModelingIndex);
    if (child && child->gameObject().activeInHierarchy()) {
        child->Play("AttractionPlay", 0, 0.0f);
        // The animator stays enabled for one more frame so that the pose is applied before it
        // stops.
        StartCoroutine(DisableNextFrame(child));
    }
}

platform::Routine BuildingAnimController::DisableNextFrame(platform::Ref<platform::Animator> child) {
    co_await platform::NextFrame{};
    // The model may have been destroyed during the wait, so the reference is tested again.
    if (child) {
        child->set_enabled(false);
    }
}

void BuildingAnimController::SetLevel(int _level) {
    if (anim) {
        anim->SetFloat("Level", static_cast<float>(_level));
    }
}

bool BuildingAnimController::GetAnim(BuildingAnimState _state) {
    return anim && anim->GetFloat("State") == static_cast<float>(_state);
}

platform::Animator* BuildingAnimController::GetChildAnimator(int level, int index) {
    if (HasKind(Bit(Kind::Type2) | Bit(Kind::Type3) | Bit(Kind::Type4))) {
        // For these kinds the ride's answer replaces the cache on each call, so a change of level
        // or variant is picked up.
        _ChildAnimator = building->_attraction->SearchAnim(level, index);
    }
    if (_ChildAnimator) {
        return _ChildAnimator.Get();
    }
    if (level < 0 || level >= transform().childCount()) {
        return nullptr;
    }
    // Takes the first active variant, whatever `index` says; if it has no animator the result is
    // null and later variants are not tried.
    for (platform::Transform* variant : transform().GetChild(level)->children()) {
        if (variant->gameObject().activeSelf()) {
            _ChildAnimator = variant->gameObject().GetComponent<platform::Animator>();
            return _ChildAnimator.Get();
        }
    }
    return nullptr;
}

float BuildingAnimController::FitSpeed(float length, float usingTime) {
    // A 4-second clip over a use time of 10 seconds gives speed 0.4.
    return length > 0.0f && usingTime > 0.0f ? length / usingTime : 1.0f;
}

void BuildingAnimController::Attract() {
    platform::Animator* child = _ChildAnimator.Get();
    if (!child || !building) {
        return;
    }
    const auto clips = child->GetCurrentAnimatorClipInfo(0);
    // Without a current clip the length is 0, which FitSpeed turns into normal speed.
    float length = clips.empty() || !clips.front().clip ? 0.0f : clips.front().clip->length();
    if (TALMERIX::ProductionManager::Instance().tutorialOrder < kTutorialFullSpeed) {
        building->attractionUsingTimer = prevTimer * 0.5f;
        // The use time is halved, so the speed doubles: with a base of 10 and a 4-second clip, 8 /
        // 10 = 0.8 plays the clip once in the 5 seconds allowed.
        child->set_speed(FitSpeed(2.0f * length, prevTimer));
        return;
    }
    building->attractionUsingTimer = prevTimer;
    if (TALMERIX::DB::DataManager::user.SelectedStage <= Enums::Stage::Stage3 && IsSmallRide(key)) {
        // Doubling the length makes the clip run twice per use: 4 seconds counts as 8, and over 10
        // seconds the speed is 0.8, or 5 seconds a round.
        length *= 2.0f;
    }
    child->set_speed(FitSpeed(length, building->attractionUsingTimer));
}

void BuildingAnimController::Upgrade(int index, bool preview) {
    if (key == FacilityKeys::SnackShop || !HasKind(Bit(Kind::Type2) | Bit(Kind::Type3) | Bit(Kind::Type4)) ||
        !buildingData()) {
        return;
    }
    if (anim) {
        anim->set_enabled(false);
    }
    platform::Animator* child = GetChildAnimator(buildingData()->Level + (preview ? 1 : 0), index);
    if (!child) {
        return;
    }
    // The new model picks up at the facility's start time instead of beginning again.
    const float startTime = building->_facility ? building->_facility->startTime : 0.0f;
    if (HasKind(Bit(Kind::Type3))) {
        ResumeType3(*child, startTime);
        return;
    }
    child->set_enabled(true);
    child->Play(0, 0, startTime);
    if (HasKind(Bit(Kind::Type4))) {
        Attract();
    }
}

void BuildingAnimController::ResumeType3(platform::Animator& child, float startTime) {
    switch (building->_attraction->attractionStatus()) {
        case FacilityAttraction::Status::Entrance:
            if (anim) {
                // Upgrade has just disabled this animator; during the entrance it has to run
                // again.
                anim->set_enabled(true);
            }
            break;
        case FacilityAttraction::Status::Playing:
            child.set_enabled(true);
            child.Play(0, 0, startTime);
            break;
        case FacilityAttraction::Status::Exit:
            child.set_enabled(true);
            child.Play(0, 0, 0.0f);
            StartCoroutine(DisableNextFrame(&child));
            break;
    }
}

void BuildingAnimController::UpgradeAfter() {
    if (key == FacilityKeys::SnackShop || !HasKind(Bit(Kind::Type4)) || !buildingData()) {
        return;
    }
    const FacilityAttraction& ride = *building->_attraction;
    // A running or full ride is left alone, since resetting the pose would interrupt it.
    if (ride.attractionStatus() == FacilityAttraction::Status::Playing ||
        ride.RiderCount() >= ride.MaximumPeople(buildingData()->Level)) {
        return;
    }
    if (platform::Animator* child = GetChildAnimator(buildingData()->Level, buildingData()->ModelingIndex)) {
        child->Play("AttractionPlay", 0, 0.0f);
        StartCoroutine(DisableNextFrame(child));
    }
}

void BuildingAnimController::Serialize(platform::FieldVisitor& visitor) {
    // Only the facility's own animator is stored; the other members are filled in at run time.
    visitor.Field("anim", anim);
}

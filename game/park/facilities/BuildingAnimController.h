#pragma once

#include "game/data/saves/BuildingData.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/facilities/BuildingAnimState.h"
#include "game/park/facilities/FacilityRecord.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// Drives a facility's look: its animator's state and level, and the animator of the ride model shown,
// whose speed fits the ride's use time.
class BuildingAnimController : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The facility.
    FacilityKeys key = FacilityKeys::TicketOffice;
    // The animator of the ride model shown.
    platform::Ref<platform::Animator> _ChildAnimator;
    // The building's use time when it was initialised.
    float prevTimer = 0.0f;
    // The facility's own animator.
    platform::Ref<platform::Animator> anim;
    // The building.
    platform::Ref<Building> building;
    // The facility's record in the selected stage.
    TALMERIX::DB::BuildingData* buildingData() const { return FacilityRecord(key); }

    // Called by the building when it is initialised.
    void AnimControllerInit(Building& owner);
    // Shows `_state`; a broken facility shows Broken over Dirty over Idle, a dirty one Dirty over Idle.
    void SetAnim(BuildingAnimState _state);
    // Sets the float "Level".
    void SetLevel(int _level);
    // True when the float "State" holds `_state`.
    bool GetAnim(BuildingAnimState _state);
    // A model variant is shown with its grow-in; `preview` when it belongs to the next level.
    void Upgrade(int index, bool preview);
    // After a confirmed upgrade of a towel ride: a ride not running and not full shows its model's first
    // pose.
    void UpgradeAfter();
    // The animator of variant `index` of `level`: the ride's, else the first shown model's; none out of
    // range.
    platform::Animator* GetChildAnimator(int level, int index);
    // Fits the shown model's clip to the building's use time.
    void Attract();

    // The speed that plays a clip of `length` seconds once over `usingTime`; 1 for a use time <= 0 or
    // no clip.
    static float FitSpeed(float length, float usingTime);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    BuildingAnimState Shown(BuildingAnimState requested) const;
    void StopInFirstPose();
    platform::Routine DisableNextFrame(platform::Ref<platform::Animator> child);
    bool HasKind(int kinds) const;
    void ResumeType3(platform::Animator& child, float startTime);
};

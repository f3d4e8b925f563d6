#pragma once

#include <string>
#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/saves/BuildingData.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "game/park/rides/RideModels.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX::Attraction {

// The towel ride, a seated batch ride: riders sit down at once until every seat of the level is taken;
// the building's use timer runs the batch, then the riders get off one every half second and go on to
// their next facility. The ride's animation throws towels onto its towel points; while one lies there the
// ride is dirty and takes nobody. The photo zone uses its seats, riders and status too.
class Attraction_Type4 : public platform::Behaviour, public FacilityAttraction {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Towel = TALMERIX::Component::Stackable::Trashes;
    using Waypoints = RidePath::Waypoints;
    using AttractionStatus = FacilityAttraction::Status;

    platform::Ref<Building> building;
    // The facility's record in the selected stage; none without one.
    DB::BuildingData* buildingData = nullptr;
    AttractionStatus attractionStatus_ = AttractionStatus::Entrance;
    // Pool key of a towel.
    std::string trashKey = "Trash";
    // Seats of levels 0, 1 and 2: the batch size.
    std::vector<int> _maximumPeople;
    // The ride animation and the seats of each model.
    RideModels<platform::Ref<platform::Animator>> playanimators;
    RideModels<Waypoints> liftseats;
    // Where towels lie, in order.
    std::vector<platform::Ref<platform::Transform>> trashPoint;
    // The towels left on the ride and not yet taken.
    std::vector<platform::Ref<Towel>> Trashes;
    // The riders, in order of entry.
    std::vector<platform::Ref<VisitorUnit>> Visitors;

    void Awake() override;
    void Start() override;

    int Level() const;
    int Modelingindex() const;
    platform::Animator* GetAnimator(int level, int index);
    Waypoints* GetSeat(int level, int index);
    platform::Animator* CurrentAnim() { return GetAnimator(Level(), Modelingindex()); }
    Waypoints* CurrentSeat() { return GetSeat(Level(), Modelingindex()); }
    Waypoints* SearchSeat(int level, int index) { return GetSeat(level, index); }

    // The ride holds a full batch.
    bool IsMaxVisitor() const;
    // A served rider sits down.
    void Attraction_Entrance(VisitorUnit& visitor);
    // A rider gets off at `pos` and goes on.
    void Attraction_Exit(VisitorUnit& visitor, platform::Vector3 pos);
    // The animation event: a towel lands on the next free towel point.
    void TrashPlacement();
    // A carrier took one of the ride's towels.
    void GetTrash(Towel& towel);
    // Every towel goes back to the pool and the ride is clean.
    void TrashClear();
    // After an upgrade: the riders' poses on the model now shown.
    void VsitiorAnimSet();

    Kind AttractionKind() const override { return Kind::Type4; }
    bool IsServeBlocked() const override { return IsMaxVisitor(); }
    void Entrance(VisitorUnit& visitor) override { Attraction_Entrance(visitor); }
    // The rider's use is over: it gets off at the head of its line.
    void Exit(VisitorUnit& visitor) override;
    void BringVisitor(bool preview) override;
    void ReturnVisitor(bool preview) override;
    platform::Animator* SearchAnim(int level, int index) override { return GetAnimator(level, index); }
    int MaximumPeople(int level) const override;
    Status attractionStatus() const override { return attractionStatus_; }
    int RiderCount() const override { return static_cast<int>(Visitors.size()); }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void AttractionPlaying();
    void AllVisitors_AnimStateChange(TALMERIX::Animation::Customer::AnimState state);
    void CreateTrash();
    void DirtyCheck();
    int MaxOfLevel() const;
    static void AlignToParent(platform::Transform& target, platform::Transform& parent);
};

}  // namespace TALMERIX::Attraction

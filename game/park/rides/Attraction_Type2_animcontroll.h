#pragma once

#include <vector>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/rides/RideModels.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

// The lift of a line ride: the running animation of each model carries the seats round in a loop. It
// starts with the first rider and stops on a breakdown until the repair; during an upgrade it moves the
// seated riders from the old model's seats to the new one's.
class Attraction_Type2_animcontroll : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Waypoints = Attraction::RidePath::Waypoints;

    platform::Ref<Building> _building;
    FacilityKeys facilityKeys = FacilityKeys::TicketOffice;
    // Objects hidden when the lift first starts.
    std::vector<platform::Ref<platform::GameObject>> offObject;
    // The running lift and its seats, per model.
    Attraction::RideModels<platform::Ref<platform::Animator>> playanimators;
    Attraction::RideModels<Waypoints> liftseats;
    // Riders taken off the seats during an upgrade, by seat (empty seats hold empty entries).
    std::vector<platform::Ref<platform::Transform>> VisitorTranforms;
    // The animator of the lift's own object: the parked and broken looks.
    platform::Ref<platform::Animator> anim;
    // The running animator has not been switched on since the lift last stopped.
    bool first = true;

    void Start() override;

    // Starts the lift, or sets its speed again.
    void Attraction_Type2_LoopStart();
    // A breakdown: the lift stands still with its riders.
    void Attraction_Type2_LiftDirty();
    // The running lift jumps to the facility's stored start time.
    void SitPlay();
    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);
    platform::Animator* SearchAnim(int level, int index);
    Waypoints* SearchSeat(int level, int index);
    platform::Animator* CurrentAnimator();
    Waypoints* CurrentSeat();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    int Level() const;
    int ModelingIndex() const;
    // The level and shown variant an upgrade step works on.
    int UpgradeLevel(bool preview) const;
    void SendOff(platform::Transform& rider);
};

}  // namespace TALMERIX

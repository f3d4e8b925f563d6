#pragma once

#include <array>
#include <vector>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "game/park/rides/AttractionPlay.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}
namespace TALMERIX::Component::Players {
class Player;
}

namespace TALMERIX {

class Attraction_Type2_animcontroll;
class OnTriggerStartBox;
class OnTriggerEndBox;

// A line ride: the visitor let in waits at the head of its line until a lift seat passes the boarding
// volume, walks onto it and rides the lift to the alighting volume; then it walks a walk line and rides
// a ride line out, and leaves the park. The avatar may ride too, from the ride's pad.
class Attraction_Type2 : public platform::Behaviour, public FacilityAttraction {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Player = TALMERIX::Component::Players::Player;
    using Waypoints = Attraction::RidePath::Waypoints;
    using Line = Attraction::RidePath::Line;

    // Seconds a rider seated during an upgrade stays on past the alighting volume.
    static constexpr float kUpgradeGuardSeconds = 3.0f;

    platform::Ref<Building> building;
    platform::Ref<Attraction_Type2_animcontroll> attractionType2Animcontrol;
    // Seconds of the walk from the line's head to the seat.
    float StartTime = 1.0f;
    // Seconds of the walk line after alighting; 0 or less skips it.
    float WalkTime = 4.0f;
    // Seconds of the ride line; 0 or less skips it.
    float AttractTime = 2.0f;
    platform::Ref<OnTriggerStartBox> StartCol;
    platform::Ref<OnTriggerEndBox> EndCol;
    Waypoints startWalkLine;
    std::array<std::array<Waypoints, 3>, 3> WalkWaypoints;
    std::array<std::array<Waypoints, 3>, 3> AttractWaypoints;
    Attraction::AttractionPlay currentattractionPlay = Attraction::AttractionPlay::AttractPlay1;
    Line StartWalkLine;
    std::array<std::vector<Line>, 3> WalkLines;
    std::array<std::vector<Line>, 3> AttractLines;
    // A rider seated during an upgrade, kept on the lift for a while.
    platform::Ref<VisitorUnit> waitVisitor;

    void Awake() override;

    // The boarding volume.
    OnTriggerStartBox* StartBox() const { return StartCol.Get(); }
    // A served visitor waits for the next seat.
    void AttractionType2_ServiceStart(VisitorUnit& visitor);
    // A rider alighted: walk line, then ride line.
    void LoopAttractionEnd(VisitorUnit& visitor);
    void LoopAttractionEnd(Player& player);
    platform::Routine WaitForGuestDuringUpgrade(platform::Ref<VisitorUnit> visitor);
    void LeaveVisitor(VisitorUnit& visitor);
    // The facility's level in the selected stage (0 without a record).
    int BuildingLevel() const;

    Kind AttractionKind() const override { return Kind::Type2; }
    bool IsServeBlocked() const override;
    // The lift starts, then the visitor waits for a seat.
    void Entrance(VisitorUnit& visitor) override;
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool preview) override;
    void ReturnVisitor(bool preview) override;
    platform::Animator* SearchAnim(int level, int index) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Takes the line index of the next alighting rider and moves it on.
    int TakeLine();
    void LoopAttractionEnd_NextWalkMove(VisitorUnit& visitor, int line);
    void LoopAttractionEnd_NextRideMove(VisitorUnit& visitor, int line);
    void PlayerWalkMove(Player& player, int line);
    void PlayerRideMove(Player& player, int line);
    const Line* LineOf(const std::array<std::vector<Line>, 3>& lines, int line) const;
};

}  // namespace TALMERIX

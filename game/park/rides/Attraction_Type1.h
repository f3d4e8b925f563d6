#pragma once

#include <array>
#include <vector>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "game/park/rides/AttractionPlay.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Sequence.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX::Attraction {

// A walk-through ride: each rider walks a walk line and then slides (or walks) the ride line of the same
// index, past ghost panels that scare it at their points. Riders take the lines of the ride's level in
// turn; after each one goes in the entrance stays closed for `waitTime` seconds.
class Attraction_Type1 : public platform::Behaviour, public FacilityAttraction {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Waypoints = RidePath::Waypoints;
    using Line = RidePath::Line;

    // How long a scare holds the rider, in real seconds.
    static constexpr float kScareSeconds = 2.5f;

    platform::Ref<Building> building;
    // Seconds of a walk line.
    float WalkTime = 4.0f;
    // Seconds of the ride line, by level.
    std::vector<float> AttractTime;
    // The walk lines and ride lines of levels 0, 1 and 2, built when the ride is created.
    std::array<std::vector<Line>, 3> WalkLines;
    std::array<std::vector<Line>, 3> AttractLines;
    // Waypoints of up to three walk lines and three ride lines a level.
    std::array<std::array<Waypoints, 3>, 3> WalkWaypoints;
    std::array<std::array<Waypoints, 3>, 3> AttractWaypoints;
    AttractionPlay currentattractionPlay = AttractionPlay::AttractPlay1;
    // The ride may take the next rider.
    bool entranceOn = true;
    // Seconds the entrance stays closed after a rider goes in.
    int waitTime = 0;
    platform::CancellationTokenSource cts;
    // Points of the first level's first ride line at which riders are scared.
    std::vector<platform::Ref<platform::Transform>> eventPoint;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A served rider goes in.
    void AttractionType1_ServiceStart(VisitorUnit& visitor);

    Kind AttractionKind() const override { return Kind::Type1; }
    bool IsServeBlocked() const override { return !entranceOn; }
    void Entrance(VisitorUnit& visitor) override { AttractionType1_ServiceStart(visitor); }
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }

    // The facility's level in the selected stage (0 without a record).
    int BuildingLevel() const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Task<void> EntranceCheck(platform::CancellationToken token);
    void AttractionPlaying(VisitorUnit& visitor, int line);
    void AttractionStart(VisitorUnit& visitor, int line);
    void Scare(VisitorUnit& visitor, platform::Sequence sequence, int point);
};

}  // namespace TALMERIX::Attraction

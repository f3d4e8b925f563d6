#pragma once

#include <array>
#include <vector>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "game/park/rides/RideModels.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}
namespace TALMERIX::Component::Players {
class Player;
}

namespace TALMERIX::Attraction {

class Attraction_Type3_AnimControll;

// A seated batch ride: riders walk the entrance line to the seats in turn; once every seat of the level
// is taken the ride animation plays for the building's use time, then the riders walk out one every
// 0.4 s, the last in first, and leave the park. The avatar may ride as one of the batch.
class Attraction_Type3 : public platform::Behaviour, public FacilityAttraction {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Player = TALMERIX::Component::Players::Player;
    using Waypoints = RidePath::Waypoints;
    using AttractionStatus = FacilityAttraction::Status;
    using Controllers = std::vector<platform::Ref<Attraction_Type3_AnimControll>>;

    // Seconds between two riders setting off on their exit walks.
    static constexpr float kExitSpacing = 0.4f;

    platform::Ref<Building> building;
    AttractionStatus attractionStatus_ = AttractionStatus::Entrance;
    float EntranceWalkTime = 0.0f;
    float ExitWalkTime = 0.0f;
    // Seats of levels 0, 1 and 2: the batch size.
    std::vector<int> _maximumPeople;
    Waypoints Entrance_WalkLine;
    RidePath::Line entranceLine;
    Waypoints Exit_WalkLine;
    RidePath::Line exitLine;
    // The seats of each model.
    RideModels<Waypoints> seats;
    // The ride animations of levels 0, 1 and 2, one per model variant.
    std::array<Controllers, 3> controllers;
    // The batch in order of entry; an empty entry stands for the avatar.
    std::vector<platform::Ref<VisitorUnit>> entranceVisitorList;
    // Seats taken; counts down as riders finish their exit walks.
    int ridingVisitorNum = 0;
    // The animator of the ride's own object, off while a batch rides.
    platform::Ref<platform::Animator> anim;

    void Awake() override;
    void Start() override;

    // A served rider walks to the seats.
    void Attraction_Entrance(VisitorUnit& visitor);
    // The avatar joins the batch from the ride's pad.
    void Attraction_Entrance(Player& player);
    // The batch holds every seat.
    bool IsMaxVisitor() const;
    float AttractionUsingTimer() const;
    // The ride animation's end: the riders get off.
    void Attraction_Exit();

    int level() const;
    int modelingIndex() const;
    Waypoints* currentseat();
    Attraction_Type3_AnimControll* current_Attraction_AnimController();
    // The ride animation of variant `index` of `level`, if any.
    Attraction_Type3_AnimControll* Controller(int level, int index);
    Waypoints* SearchSeat(int level, int index);

    Kind AttractionKind() const override { return Kind::Type3; }
    bool IsServeBlocked() const override { return IsMaxVisitor(); }
    void Entrance(VisitorUnit& visitor) override { Attraction_Entrance(visitor); }
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool preview) override;
    void ReturnVisitor(bool preview) override;
    platform::Animator* SearchAnim(int level, int index) override;
    int MaximumPeople(int level) const override;
    Status attractionStatus() const override { return attractionStatus_; }
    int RiderCount() const override { return static_cast<int>(entranceVisitorList.size()); }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Nobody rides the gauge's countdown at the start of a batch.
    std::vector<platform::Ref<VisitorUnit>> noRiders_;

    void AttractionSitting(VisitorUnit* visitor);
    void AttractionPlaying();
    void Exit(VisitorUnit& visitor, float delayTime);
    void Exit(Player& player, float delayTime);
    void Exit_SequenceComplate();
    void AttractionAnimEnd();
    void AllVisitors_AnimStateChange(TALMERIX::Animation::Customer::AnimState state);
    int LevelOrFirst() const;
    Player* RidingAvatar() const;
};

}  // namespace TALMERIX::Attraction

#pragma once

#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Sequence.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

class Attraction_Type2;
class Attraction_Type2_MultiVisitor;

// The boarding volume of a line ride: a lift seat passing through it takes the avatar from the ride's pad
// or else the visitor waiting at the head of the line.
class OnTriggerStartBox : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    platform::Ref<Building> building;
    platform::Ref<Attraction_Type2> attraction;
    // The visitor let in and waiting for a seat.
    platform::Ref<VisitorUnit> _visitor;
    // The seat now in the volume.
    platform::Ref<platform::Transform> currentSeatPoint;
    platform::Ref<Attraction_Type2_MultiVisitor> multiVisitor;
    // A seat is in the volume.
    bool isFirstVisitorComplete = true;
    // The ride boards groups.
    bool isMultivisitorOn = true;
    // The seat a rider boarding during an upgrade takes on the new model.
    int sitIndex = 0;
    Enums::Stage stage = Enums::Stage::Stage1;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Boards the avatar, or the waiting visitor, onto `seatPoint`.
    void EnterVisitor(platform::Transform& seatPoint);

private:
    // The visitor's walk to its seat.
    platform::Sequence boarding_;

    void WalkToSeat(VisitorUnit& visitor, platform::Transform& seat, float seconds);
    void AvatarToSeat(platform::Transform& seat, float seconds);
    void LoopAttractionSitting(platform::Transform& seat, VisitorUnit* visitor);
};

}  // namespace TALMERIX

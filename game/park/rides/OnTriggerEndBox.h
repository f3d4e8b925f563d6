#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/Collider.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

class Attraction_Type2;
class Attraction_Type2_MultiVisitor;

// The alighting volume of a line ride: the rider of a seat passing through it gets off.
class OnTriggerEndBox : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    platform::Ref<Building> building;
    platform::Ref<Attraction_Type2> attraction;
    // The seat now in the volume.
    platform::Ref<platform::Transform> currentSeatPoint;
    platform::Ref<Attraction_Type2_MultiVisitor> multiVisitor;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Takes the rider off `seat`: the first visitor on it, else the avatar when it sits there.
    void Exit(platform::Transform& seat);
};

}  // namespace TALMERIX

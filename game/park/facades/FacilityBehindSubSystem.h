#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}

namespace TALMERIX {

class FacilityBehindSystem;

// A further collider of a facility that counts as its see-through volume.
class FacilityBehindSubSystem : public platform::Behaviour {
public:
    // The facility's see-through volume.
    platform::Ref<FacilityBehindSystem> facilityBehindSystem;
    // The facility.
    platform::Ref<TALMERIX::Component::GameObjects::Buildings::Facility> facility;
};

}  // namespace TALMERIX

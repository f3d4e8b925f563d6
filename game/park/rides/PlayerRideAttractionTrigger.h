#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Sequence.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}
namespace TALMERIX::Attraction {
class Attraction_Type3;
}

namespace TALMERIX {

// A pad beside a ride on which the avatar boards the ride itself. It shows once the ride's staff serves the
// ride; while the avatar stands on it the ride lets no visitor in, and the avatar boards as soon as the
// ride can take it.
class PlayerRideAttractionTrigger : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // Seconds between two boarding checks.
    static constexpr float kCheckSeconds = 1.0f;

    platform::Ref<Building> building;
    platform::Ref<Attraction::Attraction_Type3> attractionType3;
    // The pad's pulse.
    platform::Sequence sequence;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine Boarding();
    // The avatar stepped off before a lift seat came: it no longer waits to ride.
    platform::Routine ClearIfLeft();
    bool HireStaff() const;
    // Shows the pad once a pad of the ride's chain is paid for and has set the ride's staff.
    void ShowWhenPaid(const char* suffix);
};

}  // namespace TALMERIX

#pragma once

#include <array>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/physics/Collider.h"

namespace TALMERIX {

// A swing door that opens away from the avatar or a worker and closes once nobody of the opener's kind is
// near.
class Door : public platform::Behaviour {
public:
    // Seconds between two looks for people near the open door.
    float detectionInterval = 0.2f;
    // Seconds since the last look.
    float elapsedTime = 0.0f;
    // How near someone keeps the door open.
    float searchRadius = 1.1f;
    // The buffer of the look.
    std::array<platform::Ref<platform::Collider>, 10> colliders;
    // The running closing check.
    platform::RoutineHandle ie;

    // How far the door swings, in degrees, and in how many seconds.
    static constexpr float kOpenAngle = 120.0f;
    static constexpr float kTurnSeconds = 0.2f;

    void OnTriggerEnter(platform::Collider& other) override;
    // The swing for an opener in `direction` from the door: away from it, none side-on.
    static float OpenAngle(platform::Vector3 forward, platform::Vector3 direction);

private:
    platform::Routine CloseCheck(int mask);
};

}  // namespace TALMERIX

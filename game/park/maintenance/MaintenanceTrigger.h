#pragma once

#include <functional>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}
namespace TALMERIX::Component::Worker {
class MoveWorker;
}

namespace TALMERIX::Maintenance {

class MaintenanceSystem;
class MaintenanceShadow;

// A broken facility's repair pad: the avatar and repair workers standing on it fill its gauge, and a full
// gauge repairs the facility.
class MaintenanceTrigger : public platform::Behaviour {
public:
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;
    using MoveWorker = TALMERIX::Component::Worker::MoveWorker;

    // True while the avatar or a repair worker occupies the pad; repair workers wait for it to clear.
    bool isManintenancing = false;
    // The last arrival's transform.
    platform::Ref<platform::Transform> cleanner;
    // The repair time in seconds; 1 until the pad is first shown.
    float _isPlayerTriggerTimer = 1.0f;
    // The current repair worker's repair time.
    float _isWorkerTriggerTimer = 3.0f;
    // Seconds towards the next haptic tap.
    float vibrationTimer = 0.0f;
    // Cleared with the pad.
    platform::Ref<platform::Collider> targetOther;
    // The avatar and workers on the pad.
    std::vector<platform::Ref<platform::Collider>> others;
    // The last arrival's rigid body.
    platform::Ref<platform::Rigidbody> targetRigidbody;
    // The repair worker on the pad.
    platform::Ref<MoveWorker> currentWorker;
    // Set at each arrival.
    bool isSoundSFX = false;
    // Repair progress, 0 to 1.
    platform::Ref<platform::Image> _gaugeImage;
    // Run when the pad is cleared, when set.
    std::function<void()> cancellation;
    // The owner.
    platform::Ref<MaintenanceSystem> maintenanceSystem;
    // The facility.
    platform::Ref<Facility> facility;
    // True after set-up.
    bool initialize = false;
    // The pad's shadow.
    platform::Ref<MaintenanceShadow> shadow;
    // The power of the last worker that entered.
    float WorkerActualPower = 0.0f;

    // Set-up by the facility's maintenance: the shadow, the facility and the owner; the pad hides.
    void Init(MaintenanceSystem& system, Facility& owner);
    // Each showing computes the repair time from the facility's waiting capacity.
    void OnEnable() override;
    // Drops occupants that vanished inside the volume (no exit comes for them).
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    // Empties the pad: nobody occupies it; the gauge keeps its progress.
    void ClearOccupancy();
    // The gauge's fill, 0 to 1.
    float Progress() const;
    void SetProgress(float fill);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The gauge's fill, kept here too so that a pad without its image still repairs.
    float fill_ = 0.0f;

    static bool IsAvatar(const platform::Collider& other);
    static bool IsWorker(const platform::Collider& other);
    bool ArriveWorker(platform::Collider& other);
    void Forget(const platform::Collider& other);
    void Repaired();
};

}  // namespace TALMERIX::Maintenance

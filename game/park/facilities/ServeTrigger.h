#pragma once

#include <memory>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// The pad on which the avatar serves a facility in place of its staff.
class ServeTrigger : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The pad's volume.
    platform::Ref<platform::BoxCollider> _col;
    // The building it serves.
    platform::Ref<Building> _building;
    // Pictures with and without the avatar on it, and the pad's image.
    std::shared_ptr<const platform::Sprite> triggerOnSpr;
    std::shared_ptr<const platform::Sprite> triggerOffSpr;
    platform::Ref<platform::Image> triggerImg;
    // The avatar stands on it.
    bool isTrigger = false;
    // Serving from the pad is blocked.
    bool limit = false;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Hidden for good once the staff is hired; otherwise shown while the facility is built, with the
    // picture of whether the avatar stands on it.
    void TriggerSet();
    // Blocks or frees serving from the pad; a blocked pad turns red.
    void Limit(bool changed);
    // The avatar serves from the pad.
    bool isTriggerCheck() const { return isTrigger && !limit; }
    Building* building() const { return _building.Get(); }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static bool IsAvatarLayer(const platform::Collider& other);
};

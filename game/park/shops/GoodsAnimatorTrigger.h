#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component {
class GoodsStorageTrigger;
}

// A volume on a moving part of a goods storage hub: carriers standing in it are served by the hub.
class GoodsAnimatorTrigger : public platform::Behaviour {
public:
    // The hub it forwards to.
    platform::Ref<TALMERIX::Component::GoodsStorageTrigger> storage;

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;
};

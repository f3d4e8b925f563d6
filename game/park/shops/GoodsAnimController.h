#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component {
class GoodsStorageTrigger;
}

// The hand-over point of a hub's box-making animation: its clip event sets the pending box down.
class GoodsAnimController : public platform::Behaviour {
public:
    // The hub whose pending box it sets down.
    platform::Ref<TALMERIX::Component::GoodsStorageTrigger> trigger;

    // Called by the animation at the frame the box reaches the storage.
    void SetPoisiton();

    void Serialize(platform::FieldVisitor& visitor) override;
};

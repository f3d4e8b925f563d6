#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX {
class TargetAlphaController;
}
namespace TALMERIX::Component {
class GoodsStorageTrigger;
}

// The stage's staff room: its goods storage hub, the roof the camera visit shows and the point the
// goods-shop tutorial's arrow aims at.
class StaffRoom : public TALMERIX::Singleton<StaffRoom> {
public:
    // Where the goods-shop tutorial points its arrow.
    platform::Ref<platform::Transform> goodsBoxPos;
    // The storage hub's roof; the camera visit's target when the first goods shop opens.
    platform::Ref<TALMERIX::TargetAlphaController> goodsStorageAlphaController;
    // The stage's goods storage hub.
    platform::Ref<TALMERIX::Component::GoodsStorageTrigger> goodsStorageTrigger;

    void Serialize(platform::FieldVisitor& visitor) override;
};

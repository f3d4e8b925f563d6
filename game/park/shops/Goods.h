#pragma once

#include "game/characters/stacks/Trashes.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/runtime/maths/Vector3.h"

class GoodsBox;

// One souvenir: made in a goods box, popped up, shown on a goods shop's display and given to a visitor.
class Goods : public TALMERIX::Component::Stackable::Trashes {
public:
    // Seconds before the item pops up in its box.
    float wfs = 0.5f;
    // The item's scale once popped up.
    platform::Vector3 setScaleSize{0.5f, 0.5f, 0.5f};
    // The box the item came from.
    platform::Ref<GoodsBox> goodsBox;

    // After `wfs`, the item grows from nothing on `point` (while it is still in its box there).
    void PopUp(platform::Transform& point);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine PopUpCo(platform::Ref<platform::Transform> point);
};

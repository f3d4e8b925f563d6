#pragma once

#include "game/characters/stacks/TrashType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Stackable {

// The column the avatar carries its items in. Its object has one holder child per ride state (child
// index = state), and the carried items are children of the holder in use, bottom first.
class ObjShaker : public platform::Behaviour {
public:
    // The holder in use.
    platform::Ref<platform::Transform> objHolder;
    // The last placed item was a goods box (the box-return point of the goods shops reads it).
    bool isGoods = false;
    // The last placed item was FoodA.
    bool isFoods = false;
    // Vertical spacing of the last placed kind.
    float _trashHeight = 0.0f;
    // Sway scale.
    float padding = 0.01f;
    // Sway growth per exponent step.
    float growthFactor = 1.04f;
    // Sway exponent steps per item.
    int startExponentialIndex = 7;

    // Item spacing: 0.3 for goods boxes and FoodA, 0.15 for every other kind.
    static float SpacingOf(TrashType kind);

    // The spot of the `count`-th item of a column of `kind`: the holder's world x and z at the item's
    // height. Notes the kind's spacing and whether it was a goods box or FoodA.
    platform::Vector3 SetHolderChildPos(int count, TrashType kind);
    // Leans the column: each item higher up is shifted and tilted a little more.
    void SetAngle();
    // Straightens the column.
    void SetInit();
    // Moves the column to the holder of the avatar's ride state, keeping the items' order; the column
    // leans again on the next frame.
    void HolderSet();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::Stackable

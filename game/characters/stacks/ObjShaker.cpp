/*
 * Keeps the carried items in a straight or leaning column under one holder. The child index stands
 * for the height in the column: SetAngle takes the lean from it, so items must be parented from
 * the bottom up. HolderSet rebuilds the column under another holder and leaves the lean to the
 * next frame.
 */
#include "game/characters/stacks/ObjShaker.h"

#include <cmath>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/maths/Quaternion.h"

namespace TALMERIX::Component::Stackable {

using platform::Transform;
using platform::Vector3;

namespace {

// Leans the column once the frame that moved it is over.
platform::Task<void> LeanNextFrame(platform::Ref<ObjShaker> shaker) {
    co_await platform::Tasks::NextFrame();
    // The column may be destroyed while the frame passes.
    if (shaker) {
        shaker->SetAngle();
    }
}

}  // namespace

float ObjShaker::SpacingOf(TrashType kind) {
    return kind == TrashType::GoodsBox || kind == TrashType::FoodA ? 0.3f : 0.15f;
}

Vector3 ObjShaker::SetHolderChildPos(int count, TrashType kind) {
    isGoods = kind == TrashType::GoodsBox;
    isFoods = kind == TrashType::FoodA;
    _trashHeight = SpacingOf(kind);
    const Vector3 holder = objHolder ? objHolder->position() : transform().position();
    // `count` starts at 1: the third goods box lies at 0.3 * 2 = 0.6. The height is measured
    // within the column and leaves out the holder's own y.
    return {holder.x, _trashHeight * static_cast<float>(count - 1), holder.z};
}

void ObjShaker::SetAngle() {
    if (!objHolder) {
        return;
    }
    for (int i = 0; i < objHolder->childCount(); ++i) {
        Transform& item = *objHolder->GetChild(i);
        // With the default values the bottom item has exponent 0 and shifts by -0.01. The fourth
        // has exponent 21 and shifts by about -0.023, with a tilt of about -0.050.
        const float steps = static_cast<float>(i * startExponentialIndex);
        const float shift = -padding * std::pow(growthFactor, steps);
        const float tilt = -padding * std::pow(growthFactor + 0.04f, steps);
        item.set_localPosition({shift, item.localPosition().y, 0.0f});
        item.set_localRotation(platform::Quaternion::Euler(0.0f, 0.0f, tilt));
    }
}

void ObjShaker::SetInit() {
    if (!objHolder) {
        return;
    }
    for (Transform* item : objHolder->children()) {
        item->set_localPosition({0.0f, item->localPosition().y, 0.0f});
        item->set_localRotation(platform::Quaternion::identity());
    }
}

void ObjShaker::HolderSet() {
    auto& player = Players::Player::Instance();
    Transform* next = transform().GetChild(static_cast<int>(player.rideState));
    // A state without a holder, or the holder already in use, leaves the column as it is.
    if (next == nullptr || next == objHolder.Get()) {
        return;
    }
    objHolder = next;
    // The stack lists the items oldest first, which is the column's order from the bottom.
    const auto& items = player._transportation().Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Transform& item = *items[i];
        item.SetParent(next);
        const Vector3 spot = SetHolderChildPos(static_cast<int>(i) + 1, player.GetTransportableObjectType());
        // Only the height of the spot is used; x and z are zero so that the items are centred on
        // the new holder.
        item.set_localPosition({0.0f, spot.y, 0.0f});
    }
    LeanNextFrame(platform::Ref<ObjShaker>(this)).Forget();
}

void ObjShaker::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("objHolder", objHolder);
    visitor.Field("padding", padding);
    visitor.Field("growthFactor", growthFactor);
    visitor.Field("startExponentialIndex", startExponentialIndex);
}

}  // namespace TALMERIX::Component::Stackable

/*
 * Plays the springy pop-in of a button by tweening the scale of one transform, and does nothing
 * when that transform is not set.
 */
#include "game/interface/rewards/ButtonProduction.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kPopInSeconds = 1.0f;
}  // namespace

void ButtonProduction::ActiveProduction() {
    if (!_productionTrf) {
        return;
    }
    // Starting from zero lets a repeated call replay the whole pop-in.
    _productionTrf->set_localScale(platform::Vector3::zero());
    platform::Tweens::DOScale(*_productionTrf, 1.0f, kPopInSeconds)
        .SetEase(platform::Ease::OutElastic)
        .SetLink(&_productionTrf->gameObject());
}

void ButtonProduction::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_productionTrf", _productionTrf);
}

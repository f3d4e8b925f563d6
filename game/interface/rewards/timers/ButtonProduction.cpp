/*
 * Replays a pop-in on one transform by resetting its scale and tweening it back up; without a
 * transform nothing happens.
 */
#include "game/interface/rewards/timers/ButtonProduction.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/tween/Tweens.h"

void ButtonProduction::ActiveProduction() {
    if (!_productionTrf) {
        return;
    }
    // Starting from zero makes a repeated call play the whole pop again.
    _productionTrf->set_localScale(platform::Vector3::zero());
    platform::Tweens::DOScale(*_productionTrf, 1.0f, 1.0f)
        .SetEase(platform::Ease::OutElastic)
        .SetLink(&_productionTrf->gameObject());
}

void ButtonProduction::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_productionTrf", _productionTrf);
}

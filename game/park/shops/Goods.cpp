#include "game/park/shops/Goods.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/tween/Tweens.h"

namespace {
// Seconds the item takes to grow to its size.
constexpr float kGrowSeconds = 0.5f;
}  // namespace

void Goods::PopUp(platform::Transform& point) {
    StartCoroutine(PopUpCo(&point));
}

platform::Routine Goods::PopUpCo(platform::Ref<platform::Transform> point) {
    co_await platform::WaitSeconds{wfs};
    // An item taken out of its box meanwhile stays where it went.
    if (!point || transform().parent() != point.Get()) {
        co_return;
    }
    transform().SetParent(point.Get(), false);
    transform().set_localPosition({});
    transform().set_localRotation(platform::Quaternion::identity());
    transform().set_localScale({});
    platform::Tweens::DOScale(transform(), setScaleSize, kGrowSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetLink(&gameObject());
}

void Goods::Serialize(platform::FieldVisitor& visitor) {
    Trashes::Serialize(visitor);
    visitor.Field("setScaleSize", setScaleSize);
}

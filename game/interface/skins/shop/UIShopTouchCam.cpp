/*
 * Converts horizontal drag distance into a turn of the shop's preview model, ignoring drags until
 * a model is set.
 */
#include "game/interface/skins/shop/UIShopTouchCam.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::UI {

void UIShopTouchCam::OnDrag(platform::PointerEventData& eventData) {
    if (!rotateModel) {
        return;
    }
    // A drag of 10 in a 0.02 second frame at speed 50 gives -10 degrees; dragging left turns it
    // positively.
    const float degrees = -eventData.delta.x * platform::Time::deltaTime() * rotateSpeed;
    rotateModel->Rotate(platform::Vector3(0.0f, degrees, 0.0f), false);
}

void UIShopTouchCam::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("rotateSpeed", rotateSpeed);
}

}  // namespace TALMERIX::UI

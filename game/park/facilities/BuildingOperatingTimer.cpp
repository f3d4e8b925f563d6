/*
 * Prepares a facility's running-time bar once at start, then shows or hides it on request,
 * refilling it each time.
 */
#include "game/park/facilities/BuildingOperatingTimer.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Quaternion.h"

namespace TALMERIX {

void BuildingOperatingTimer::Start() {
    if (!operatingUI) {
        return;
    }
    if (operatingUI->HorizontalFrameObj) {
        operatingUI->HorizontalFrameObj->SetActive(true);
    }
    fillImage = operatingUI->HorizontalFillImage;
    if (platform::Camera* camera = platform::Camera::main()) {
        // The bar looks against the camera's viewing direction; this is set once and does not
        // follow later camera turns.
        operatingUI->transform().set_rotation(
            platform::Quaternion::LookRotation(-camera->transform().forward()));
    }
    // Comes after `fillImage` is taken, so the fill is reset as well.
    SetOperatingTimer(false);
}

void BuildingOperatingTimer::SetOperatingTimer(bool isActive) {
    if (operatingUI) {
        operatingUI->gameObject().SetActive(isActive);
    }
    if (fillImage && fillImage->fillAmount() != 1.0f) {
        fillImage->set_fillAmount(1.0f);
    }
}

void BuildingOperatingTimer::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("operatingUI", operatingUI);
}

}  // namespace TALMERIX

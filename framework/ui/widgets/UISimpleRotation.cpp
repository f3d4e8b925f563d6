/*
 * Each frame adds to an accumulated angle and writes it as the whole local rotation, so any x or y
 * rotation is replaced by 0.
 */
#include "framework/ui/widgets/UISimpleRotation.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Quaternion.h"

namespace Orrivane::UI {

void UISimpleRotation::Update() {
    _rot += platform::Time::deltaTime() * _rotationSpeed;
    // At 90 degrees per second a frame of 0.1 s takes 355 to 364, which becomes 4.
    if (_rot < 0.0f) {
        _rot += 360.0f;
    } else if (_rot > 360.0f) {
        _rot -= 360.0f;
    }
    transform().set_localRotation(platform::Quaternion::Euler(0.0f, 0.0f, _rot));
}

void UISimpleRotation::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_rotationSpeed", _rotationSpeed);
}

}  // namespace Orrivane::UI

/*
 * Keeps its own Euler angles, taken from the object in Start, advances them in Update and writes
 * the whole local rotation from them. While it turns, a local rotation set elsewhere is
 * overwritten at the next Update.
 */
#include "framework/ui/util/SimpleRotation.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Quaternion.h"

namespace Orrivane::Util {

void SimpleRotation::Start() {
    _rot = transform().localEulerAngles();
    const bool anyAxis = _x || _y || _z;
    const bool anySpeed = _speedX != 0.0f || _speedY != 0.0f || _speedZ != 0.0f;
    _enableRot = anyAxis && anySpeed;
}

void SimpleRotation::Update() {
    if (!_enableRot) {
        return;
    }
    const float seconds = platform::Time::deltaTime();
    // At 90 degrees per second a frame of 0.02 s adds 1.8 degrees; a disabled axis keeps the angle
    // it has.
    _rot.x += _x ? _speedX * seconds : 0.0f;
    _rot.y += _y ? _speedY * seconds : 0.0f;
    _rot.z += _z ? _speedZ * seconds : 0.0f;
    transform().set_localRotation(platform::Quaternion::Euler(_rot));
}

void SimpleRotation::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_x", _x);
    visitor.Field("_y", _y);
    visitor.Field("_z", _z);
    visitor.Field("_speedX", _speedX);
    visitor.Field("_speedY", _speedY);
    visitor.Field("_speedZ", _speedZ);
}

}  // namespace Orrivane::Util

#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util {

// Turns its object about the enabled local axes at steady speeds. Whether it turns at all is decided at
// its first frame: a rotator with no axis or no speed then stays still even if one is set later.
class SimpleRotation : public platform::Behaviour {
public:
    // Which axes turn.
    bool _x = false;
    bool _y = false;
    bool _z = false;
    // Degrees per second of each axis.
    float _speedX = 0.0f;
    float _speedY = 0.0f;
    float _speedZ = 0.0f;

    bool EnableX() const { return _x; }
    void set_EnableX(bool value) { _x = value; }
    bool EnableY() const { return _y; }
    void set_EnableY(bool value) { _y = value; }
    bool EnableZ() const { return _z; }
    void set_EnableZ(bool value) { _z = value; }
    float SpeedX() const { return _speedX; }
    void set_SpeedX(float value) { _speedX = value; }
    float SpeedY() const { return _speedY; }
    void set_SpeedY(float value) { _speedY = value; }
    float SpeedZ() const { return _speedZ; }
    void set_SpeedZ(float value) { _speedZ = value; }

    void Start() override;
    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool _enableRot = false;
    // The current Euler angles in degrees.
    platform::Vector3 _rot = platform::Vector3::zero();
};

}  // namespace Orrivane::Util

#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::UI {

// Turns its object about z at a steady speed, the angle kept within one turn.
class UISimpleRotation : public platform::Behaviour {
public:
    // Degrees per second; negative turns clockwise.
    float _rotationSpeed = 0.0f;

    float RotationSpeed() const { return _rotationSpeed; }
    void set_RotationSpeed(float speed) { _rotationSpeed = speed; }
    // The current angle in degrees.
    float Angle() const { return _rot; }

    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    float _rot = 0.0f;
};

}  // namespace Orrivane::UI

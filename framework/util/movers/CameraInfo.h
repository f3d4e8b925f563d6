#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::Util::SimpleCC {

// A camera pose marker: its transform is the pose, with the field of view to use there.
class CameraInfo : public platform::Behaviour {
public:
    // Vertical field of view in degrees.
    float _fieldOfView = 60.0f;

    float FieldOfView() const { return _fieldOfView; }

    // Lists "_fieldOfView".
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::Util::SimpleCC

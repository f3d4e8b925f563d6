/*
 * Passes the body's single stored setting, its kinematic flag, to a field visitor.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

void Rigidbody::Serialize(FieldVisitor& visitor) {
    visitor.Field("isKinematic", isKinematic_);
}

}  // namespace platform

/*
 * Ties each physics component class to the name it is registered under; saved data that uses these
 * strings depends on them, so renaming a class should leave its string alone.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void PhysicsTypes::Register() {
    TypeRegistry::Register<BoxCollider>("platform.BoxCollider");
    TypeRegistry::Register<SphereCollider>("platform.SphereCollider");
    TypeRegistry::Register<CapsuleCollider>("platform.CapsuleCollider");
    TypeRegistry::Register<Rigidbody>("platform.Rigidbody");
}

}  // namespace platform

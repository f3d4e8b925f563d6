/*
 * Ties each navigation component class to the name string under which the TypeRegistry knows it.
 */
#include "platform/nav/NavTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWalkable.h"

namespace platform {

void NavTypes::Register() {
    TypeRegistry::Register<NavMeshAgent>("platform.NavMeshAgent");
    TypeRegistry::Register<NavMeshWalkable>("platform.NavMeshWalkable");
}

}  // namespace platform

/*
 * Ties the component class NativeInGameAd to its name in the type registry.
 */
#include "platform/services/ServiceTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/services/appopen/NativeInGameAd.h"

namespace platform {

void ServiceTypes::Register() {
    TypeRegistry::Register<NativeInGameAd>("platform.NativeInGameAd");
}

}  // namespace platform

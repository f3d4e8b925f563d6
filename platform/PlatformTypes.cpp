/*
 * Gathers the platform's type registration in one call that hands over to each area in turn; a new
 * area's types stay unregistered until its call is added here.
 */
#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/nav/NavTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void PlatformTypes::Register() {
    AudioTypes::Register();
    NavTypes::Register();
    PhysicsTypes::Register();
    RenderTypes::Register();
    ServiceTypes::Register();
    UiTypes::Register();
}

}  // namespace platform

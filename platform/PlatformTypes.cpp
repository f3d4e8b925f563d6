#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/nav/NavTypes.h"
#include "platform/render/RenderTypes.h"

namespace platform {

void PlatformTypes::Register() {
    AudioTypes::Register();
    NavTypes::Register();
    RenderTypes::Register();
}

}  // namespace platform

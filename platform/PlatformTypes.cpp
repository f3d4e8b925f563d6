#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/nav/NavTypes.h"

namespace platform {

void PlatformTypes::Register() {
    AudioTypes::Register();
    NavTypes::Register();
}

}  // namespace platform

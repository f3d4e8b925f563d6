#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"

namespace platform {

void PlatformTypes::Register() { AudioTypes::Register(); }

}  // namespace platform

#pragma once

#include "platform/core/objects/Behaviour.h"

namespace platform {

// The ear of the scene: spatial sources are heard from its object's position. Headless runs hear
// nothing, so it is a marker that code can find and move (a camera, or an object following the avatar).
class AudioListener : public Behaviour {};

}  // namespace platform

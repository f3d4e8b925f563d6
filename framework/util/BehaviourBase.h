#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::Util {

// The common base of the framework's own scene components; it adds nothing to the engine's behaviour.
class BehaviourBase : public platform::Behaviour {};

}  // namespace Orrivane::Util

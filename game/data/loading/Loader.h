#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Managers {

// A marker the loading scene may carry; it has no behaviour of its own.
class Loader : public platform::Behaviour {};

}  // namespace TALMERIX::Managers

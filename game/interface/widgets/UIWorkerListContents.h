#pragma once

#include "platform/core/objects/Behaviour.h"

// Marks an entry of the worker list.
class UIWorkerListContents : public platform::Behaviour {};

#pragma once

#include "platform/core/objects/Behaviour.h"

// Marks a category row of the worker list.
class UIWorkerListCategory : public platform::Behaviour {};

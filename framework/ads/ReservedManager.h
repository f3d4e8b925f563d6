#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::BrightData {

// The web-indexing helper's object: it runs the helper's reserved requests on its per-frame step.
class ReservedManager : public platform::Behaviour {
public:
    // Runs what the helper has reserved.
    void Update() override;
};

}  // namespace Orrivane::BrightData

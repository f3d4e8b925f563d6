#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/haptics/Haptics.h"

namespace platform {

// Haptics offline: every tap is journalled, so a test or a person can count them.
class SimulatedHaptics : public Haptics, private SimulatedService {
public:
    // Reads its settings from the current services.json.
    SimulatedHaptics() : SimulatedService("Haptics") {}

    // The Haptics calls, simulated as above.
    void LightTap() override { Record("LightTap"); }
};

}  // namespace platform

#pragma once

#include "game/interface/rewards/timers/ObjectRVTimer.h"

// The web-indexing pickup's timer; once used it stays idle for the rest of the scene.
class BrightDataObjectRVTimer : public ObjectRVTimer {
public:
    std::string GetRVItemName() override { return "BrightData"; }
    // Hides the pickup and stops the running wait; no further wait starts.
    void UseRV() override;

protected:
    RVItemType Kind() const override { return RVItemType::BrightData; }
};

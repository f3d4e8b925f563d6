#pragma once

#include "game/interface/rewards/timers/ObjectRVTimer.h"

// The ride pickup's timer: each showing draws one of the three rewarded rides.
class SpeedObjectRVTimer : public ObjectRVTimer {
public:
    // "KickScooter", "Segway" or "Broom", drawn uniformly; the ride's number becomes the model number.
    std::string GetRVItemName() override;

protected:
    RVItemType Kind() const override { return RVItemType::Speed; }
};

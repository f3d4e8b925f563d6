#pragma once

#include "game/interface/rewards/timers/ObjectRVTimer.h"

// The money pickup's timer: each showing draws one of the two banknote looks.
class MoneyObjectRVTimer : public ObjectRVTimer {
public:
    // "Money" or "Money2", drawn uniformly; the look's number becomes the model number.
    std::string GetRVItemName() override;

protected:
    RVItemType Kind() const override { return RVItemType::Money; }
};

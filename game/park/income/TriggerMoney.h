#pragma once

#include "game/park/income/PileCollector.h"
#include "platform/core/objects/Behaviour.h"

// A candy pile the dancing mascot drops; the avatar collects it by standing on it.
class TriggerMoney : public platform::Behaviour {
public:
    // Standing time towards collection.
    PileCollector collector;

    int Candy() const { return candy_; }
    void set_Candy(int candy) { candy_ = candy; }

    // Arms the pile with `moneyAmount` candy.
    void Init(int moneyAmount) { candy_ = moneyAmount; }
    void OnTriggerStay(platform::Collider& other) override;

private:
    int candy_ = 0;
};

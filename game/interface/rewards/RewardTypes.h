#pragma once

// Registers the component types of the rewarded offers (timers, pickups, the confirm popup, the side
// panel and the plaza boost) under their system names.
class RewardTypes {
public:
    static void Register();
};

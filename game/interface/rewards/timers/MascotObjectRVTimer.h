#pragma once

#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "platform/core/tasks/Task.h"

// The dancing mascot pickup's timer: no pickup shows while a dance runs, and the reward's duration and the
// post-use respawn count from the end of the dance.
class MascotObjectRVTimer : public ObjectRVTimer {
public:
    // The mascot of the selected stage, "Mascot1" to "Mascot7".
    std::string GetRVItemName() override;
    // While a dance runs the showing is skipped and the idle respawn wait starts.
    void ShowProduction() override;
    // Hides the pickup, stops the running wait and waits for the dance to end before the duration starts.
    void UseRV() override;

protected:
    RVItemType Kind() const override { return RVItemType::Mascot; }

private:
    static bool Dancing();
    platform::Task<void> HideAfterTheDance();
};

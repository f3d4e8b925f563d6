#pragma once

#include <cstdint>
#include <optional>

#include "game/data/tables/rows/RvItemSettingData.h"
#include "game/interface/rewards/timers/TimerCoroutine.h"

// A rewarded offer that comes and goes by itself: an initial delay, a shown count-down, a respawn delay,
// and after a taken reward its duration and a longer respawn delay. Every delay comes from the offer's
// row of the reward table.
class RVTimer : public TimerCoroutine {
public:
    enum class TimerState : std::int32_t { None = 0, Initialize = 1, Show = 2, Respawn = 3, Use = 4 };

    // The offer's reward row; none until `SetRVData` found it.
    std::optional<TALMERIX::DB::RvItemSettingData> _data;
    TimerState _state = TimerState::None;

    // Takes the object's gauge.
    void Awake() override;

    // Arms the timer; refused with a log line while the offer is shown, respawning or in use. A timer
    // whose row is missing stays idle.
    virtual void Initialize();
    // Loads `_data` (object timers also take a pickup); false, logged, when the table lacks the row.
    virtual bool SetRVData() = 0;
    // Shows the offer and starts its count-down.
    virtual void ShowProduction() = 0;
    // Hides the offer and starts the next wait.
    virtual void HideProduction() = 0;

protected:
    void InitDelay();
    // The offer is shown: the count-down with the gauge, then `HideProduction`.
    void ShowRV();
    // The offer is hidden: after a use its duration with the gauge and the post-use respawn, else the
    // idle respawn.
    void HideRV();
    void IdleRespawnDelay();
    void UseRespawnDelay();
    // A failed row look-up leaves the timer idle.
    void StayIdle();
};

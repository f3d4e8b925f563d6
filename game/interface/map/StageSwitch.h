#pragma once

#include <memory>

#include "game/data/vocabulary/Enums.h"
#include "game/interface/map/StageSwitchPark.h"
#include "platform/core/tasks/Task.h"

// The road from one park to another behind the loading curtain: the curtain comes in, the old park is
// saved and stopped, the player record is pointed at the next stage and that stage loads, which sends the
// curtain away again once the new park is ready.
class StageSwitch {
public:
    // How long the switch waits for the curtain's arrival animation to say the screen is covered before
    // it goes on as if it were; a curtain that lost its animation event must not hold the game for ever.
    static constexpr float kCurtainWatchdogSeconds = 3.0f;

    // The park the switch stops and loads; null puts the stage's own managers back.
    static void SetPark(std::shared_ptr<StageSwitchPark> park);
    // Starts the switch to `stage`: the curtain, the saves and the stopped loops now, the rest over the
    // next frames (fire and forget).
    static void Begin(Enums::Stage stage);
    // The part of the switch that runs over frames, from the cancel flag to the loaded stage.
    static platform::Task<void> MoveStage(Enums::Stage stage);

private:
    static inline std::shared_ptr<StageSwitchPark> park_;

    static std::shared_ptr<StageSwitchPark> Park();
    static void SaveRecords();
    static void StopLoops();
    static platform::Task<void> WaitForCurtain();
    static platform::Task<void> StopPark();
};

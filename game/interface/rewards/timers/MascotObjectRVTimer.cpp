/*
 * Fits the pickup's cycle around the mascot's dance. A showing that falls due during a dance is
 * replaced by another idle wait, and a use stays in the use state until a per-frame task sees the
 * dance end. Only then does `HideRV` start the duration.
 */
#include "game/interface/rewards/timers/MascotObjectRVTimer.h"

#include "game/characters/mascot/DancingMascotManager.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/rewards/pickups/PickupLooks.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

std::string MascotObjectRVTimer::GetRVItemName() {
    return platform::Enum<DollState>::Name(
        static_cast<DollState>(TALMERIX::DB::DataManager::user.SelectedStage));
}

bool MascotObjectRVTimer::Dancing() {
    const auto* mascot = DancingMascotManager::Existing();
    return mascot != nullptr && mascot->isOn;
}

void MascotObjectRVTimer::ShowProduction() {
    if (!Dancing()) {
        ObjectRVTimer::ShowProduction();
        return;
    }
    // This call comes from a finished respawn wait, so the state is still Respawn, and
    // `IdleRespawnDelay` would return without starting a wait.
    _state = TimerState::None;
    IdleRespawnDelay();
}

void MascotObjectRVTimer::UseRV() {
    _state = TimerState::Use;
    HideObject();
    StopTimer();
    // If no dance is running at this point, the loop is skipped and the duration starts without a
    // delay.
    StartTask([this] { return HideAfterTheDance(); }, platform::TaskLifetime::UntilDisabled).Forget();
}

platform::Task<void> MascotObjectRVTimer::HideAfterTheDance() {
    while (Dancing()) {
        co_await platform::Tasks::NextFrame();
    }
    HideRV();
}

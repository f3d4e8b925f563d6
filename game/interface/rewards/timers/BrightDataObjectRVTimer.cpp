/*
 * Ends the offer's cycle: `_state` keeps its value, so after a showing `Initialize` goes on
 * refusing.
 */
#include "game/interface/rewards/timers/BrightDataObjectRVTimer.h"

void BrightDataObjectRVTimer::UseRV() {
    HideObject();
    StopTimer();
}

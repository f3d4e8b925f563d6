#pragma once

#include "game/interface/LoadingScreen.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

// Drives the stage-change curtain, which the object pool keeps across scene loads.
class Loading {
public:
    // The curtain now up; looked up each time the curtain starts.
    static inline platform::Ref<LoadingScreen> load;
    // Raised once the arriving curtain covers the screen; lowered when it starts to leave.
    static inline bool isAnimStart = false;

    // Brings the curtain in.
    static void SetLoading();
    // Fills the curtain's bar (0.5 s from empty), sends the curtain away and gives the HUD its input
    // back; completes as the curtain starts to leave.
    static platform::Task<void> ActionStart();

private:
    static void FinishCurtain();
};

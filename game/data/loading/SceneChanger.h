#pragma once

#include "platform/core/objects/Behaviour.h"

// The start-up flags through which the first stage load and the loading screen wait for each other. Each
// is set once, in the order below, and never cleared; a stage change reads none of them.
class SceneChanger : public platform::Behaviour {
public:
    // The save-state hub is built: tables parsed, save files loaded, repaired and written.
    static inline bool isDataReady = false;
    // The stage's sprites and object pool are loaded, so the stage scene may load.
    static inline bool IsReadyChangeScene = false;
    // The loading screen has finished, so the avatar may move.
    static inline bool IsReadyMove = false;

    // Starts reading the selected stage's scene file on a thread, so that it is parsed by the time the
    // loading screen asks for the stage; the stage load itself starts with ChangeScene.
    static void PrepareFirstStage();
    // Starts the first stage load, of the selected stage, without waiting for it.
    static void ChangeScene();
};

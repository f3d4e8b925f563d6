#pragma once

#include "game/data/vocabulary/Singleton.h"

// Plays the selected stage's music when the stage starts, and again whenever a facility asks.
class BGMPlayer : public TALMERIX::Singleton<BGMPlayer> {
public:
    void Start() override;
    // Restarts the selected stage's music from its beginning.
    void SetBGM();
};

#pragma once

#include "platform/runtime/maths/Vector3.h"

// The three pooled one-shot effects; each goes back to the pool on its own after a while.
class EffectGenerator {
public:
    // The sparkle over a repaired facility, with its sound; back after 2 s.
    static void MaintenanceCompleteEffect(platform::Vector3 position);
    // The burst over an upgraded facility, with its sound; back after 2 s.
    static void SpeedUpEffect(platform::Vector3 position);
    // A puff of dust over a HUD buff row; back after 1.5 s.
    static void ItemDust(platform::Vector3 position);
};

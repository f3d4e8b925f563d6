#pragma once

#include "platform/runtime/maths/AnimationCurve.h"

namespace platform {

class FieldVisitor;

// How a texture sheet animates: through every tile, or along one row.
enum class ParticleSystemAnimationType { WholeSheet = 0, SingleRow = 1 };

// A particle texture cut into tiles X by Y, shown one tile at a time over each particle's life.
struct ParticleTextureSheet {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
    // The row a single-row animation plays.
    int rowIndex = 0;
    // The frame (0 to 1 of the sheet) by normalised age, and the frame each particle starts at.
    AnimationCurve frameOverTime = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve startFrame = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);

    void Serialize(FieldVisitor& visitor);
};

}  // namespace platform

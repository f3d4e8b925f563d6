#pragma once

#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Core::Audio {

// Where and how an effect is placed in the world. The all-zero value stands for "no option given".
struct PlayOption3D {
    platform::Vector3 WorldPosition;
    float SpatialBlend = 0.0f;
    float DopplerLevel = 0.0f;
    int Spread = 0;
    platform::AudioRolloffMode RolloffMode = platform::AudioRolloffMode::Logarithmic;
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;

    static const PlayOption3D Empty;

    // A flat effect at the origin: Doppler 1, logarithmic roll-off from 1 to 500.
    static PlayOption3D GenerateDefaultOption();
    // Places `source` as this option says, the Doppler level within 0..5 and the spread within 0..360;
    // false without a source.
    bool ApplyOption(platform::AudioSource* source) const;

    // Positions within 1e-5 of each other and every other field the same.
    bool operator==(const PlayOption3D& other) const;
};

}  // namespace Orrivane::Core::Audio

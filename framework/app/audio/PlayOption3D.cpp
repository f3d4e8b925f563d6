/*
 * Carries 3D settings as a plain value that can be compared and copied onto an audio source.
 * Doppler and spread are limited only when applied, so comparison sees the values as given.
 */
#include "framework/app/audio/PlayOption3D.h"

#include <algorithm>

#include "platform/core/objects/Transform.h"

namespace Orrivane::Core::Audio {

namespace {

// The square of 1e-5, since the comparison uses squared length and needs no root.
constexpr float kSamePositionSqr = 9.9999994e-11f;
constexpr float kMaxDopplerLevel = 5.0f;
constexpr int kFullSpread = 360;

}  // namespace

const PlayOption3D PlayOption3D::Empty{};

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    // Fields not set here keep their zero defaults, yet the result differs from Empty through its
    // Doppler level and distances.
    PlayOption3D option;
    option.DopplerLevel = 1.0f;
    option.MinDistance = 1.0f;
    option.MaxDistance = 500.0f;
    return option;
}

bool PlayOption3D::ApplyOption(platform::AudioSource* source) const {
    if (source == nullptr) {
        return false;
    }
    source->transform().set_position(WorldPosition);
    source->set_spatialBlend(SpatialBlend);
    // A level of 7 becomes 5 and a spread of 400 becomes 360; the distances below pass unchanged.
    source->set_dopplerLevel(std::clamp(DopplerLevel, 0.0f, kMaxDopplerLevel));
    source->set_spread(static_cast<float>(std::clamp(Spread, 0, kFullSpread)));
    source->set_rolloffMode(RolloffMode);
    source->set_minDistance(MinDistance);
    source->set_maxDistance(MaxDistance);
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    return (WorldPosition - other.WorldPosition).sqrMagnitude() < kSamePositionSqr &&
           SpatialBlend == other.SpatialBlend && DopplerLevel == other.DopplerLevel &&
           Spread == other.Spread && RolloffMode == other.RolloffMode && MinDistance == other.MinDistance &&
           MaxDistance == other.MaxDistance;
}

}  // namespace Orrivane::Core::Audio

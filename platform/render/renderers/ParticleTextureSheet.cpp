/*
 * Hands each texture-sheet setting to a field visitor under the member's own name, so one list of
 * fields serves both directions, reading and writing.
 */
#include "platform/render/renderers/ParticleTextureSheet.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace platform {

void ParticleTextureSheet::Serialize(FieldVisitor& visitor) {
    visitor.Field("enabled", enabled);
    visitor.Field("numTilesX", numTilesX);
    visitor.Field("numTilesY", numTilesY);
    visitor.Field("animation", animation);
    visitor.Field("rowIndex", rowIndex);
    visitor.Field("frameOverTime", frameOverTime);
    visitor.Field("startFrame", startFrame);
}

}  // namespace platform

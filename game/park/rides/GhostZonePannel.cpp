/*
 * Switches the panel between its two animator states by name, so the animator must have states
 * called exactly that; without an animator nothing happens.
 */
#include "game/park/rides/GhostZonePannel.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Attraction {

void GhostZonePannel::Play() {
    if (pannel) {
        pannel->Play("Play");
    }
}

void GhostZonePannel::BackPlay() {
    if (pannel) {
        pannel->Play("BackPlay");
    }
}

void GhostZonePannel::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("pannel", pannel);
}

}  // namespace TALMERIX::Attraction

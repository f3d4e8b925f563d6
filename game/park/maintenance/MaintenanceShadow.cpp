/*
 * Scales a ground shadow between two recorded sizes. Init must run first, since the other methods
 * use the scales it stores.
 */
#include "game/park/maintenance/MaintenanceShadow.h"

#include "game/data/vocabulary/KeyStore.h"
#include "game/park/shadows/ShadowScale.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Maintenance {

void MaintenanceShadow::Init() {
    if (!shadow) {
        return;
    }
    // The current scale is taken as the resting one, so calling Init while swollen would record
    // too large a size.
    minScale = shadow->localScale();
    maxScale = minScale * KeyStore::MAX_SHADOW_SCALE;
}

void MaintenanceShadow::Swell() {
    ScaleBetween(minScale, maxScale);
}

void MaintenanceShadow::Shrink() {
    ScaleBetween(maxScale, minScale);
}

void MaintenanceShadow::ResetScale() {
    if (!shadow) {
        return;
    }
    // A tween still running would otherwise overwrite the scale set below.
    scaleTween.Kill();
    shadow->set_localScale(minScale);
}

void MaintenanceShadow::ScaleBetween(platform::Vector3 from, platform::Vector3 to) {
    if (shadow) {
        ShadowScale::Between(*shadow, from, to, scaleTween);
    }
}

void MaintenanceShadow::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("shadow", shadow);
}

}  // namespace TALMERIX::Maintenance

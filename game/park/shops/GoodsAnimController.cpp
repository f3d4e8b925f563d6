/*
 * Passes an animation's call on to the linked hub's SetPosition and does nothing while no hub is
 * linked.
 */
#include "game/park/shops/GoodsAnimController.h"

#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void GoodsAnimController::SetPoisiton() {
    if (trigger) {
        trigger->SetPosition();
    }
}

void GoodsAnimController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("trigger", trigger);
}

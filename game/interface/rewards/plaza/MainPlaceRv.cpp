/*
 * Hands the references to the plaza's canvas handler and trigger volume to the field visitor,
 * under their member names.
 */
#include "game/interface/rewards/plaza/MainPlaceRv.h"

#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void MainPlaceRv::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("handler", handler);
    visitor.Field("trigger", trigger);
}

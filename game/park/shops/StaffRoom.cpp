/*
 * Hands the three references to a field visitor under their member names, which is all the
 * behaviour the class adds to its singleton base.
 */
#include "game/park/shops/StaffRoom.h"

#include "game/park/facades/TargetAlphaController.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void StaffRoom::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("goodsBoxPos", goodsBoxPos);
    visitor.Field("goodsStorageAlphaController", goodsStorageAlphaController);
    visitor.Field("goodsStorageTrigger", goodsStorageTrigger);
}

/*
 * Passes the stay and exit contacts of its own volume on to the linked hub's handlers with the
 * collider unchanged, and ignores them without a hub.
 */
#include "game/park/shops/GoodsAnimatorTrigger.h"

#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void GoodsAnimatorTrigger::OnTriggerStay(platform::Collider& other) {
    if (storage) {
        storage->OnTriggerStayFunc(other);
    }
}

void GoodsAnimatorTrigger::OnTriggerExit(platform::Collider& other) {
    if (storage) {
        storage->OnTriggerExitFunc(other);
    }
}

void GoodsAnimatorTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("storage", storage);
}

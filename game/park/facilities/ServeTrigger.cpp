/*
 * Tracks whether the avatar stands on a serving pad and keeps the pad's picture and visibility in
 * step. The enter and exit callbacks ignore other layers, set isTrigger and then call TriggerSet,
 * which reads the building's record to decide whether the pad still shows.
 */
#include "game/park/facilities/ServeTrigger.h"

#include "game/park/facilities/Building.h"
#include "game/park/facilities/StaffController.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

void ServeTrigger::Awake() {
    _col = gameObject().GetComponent<platform::BoxCollider>();
    if (_building) {
        _building->serveTrigger = this;
    }
}

bool ServeTrigger::IsAvatarLayer(const platform::Collider& other) {
    return other.gameObject().layer() == platform::LayerMask::NameToLayer("Player");
}

void ServeTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!IsAvatarLayer(other)) {
        return;
    }
    isTrigger = true;
    TriggerSet();
}

void ServeTrigger::OnTriggerExit(platform::Collider& other) {
    if (!IsAvatarLayer(other)) {
        return;
    }
    if (_building && _building->_staffController) {
        // Gauge and timer are reset together, so a serve left halfway does not carry over to the
        // next visit.
        _building->_staffController->ResetGauge();
        _building->timer = 0.0f;
    }
    isTrigger = false;
    TriggerSet();
}

void ServeTrigger::TriggerSet() {
    // A missing building or record counts as not hired; without a building the last line then
    // hides the pad.
    const bool hired = _building && _building->_buildingData() && _building->_buildingData()->HireStaff;
    if (hired) {
        if (_col) {
            _col->set_enabled(false);
        }
        gameObject().SetActive(false);
        return;
    }
    if (triggerImg) {
        triggerImg->set_sprite(isTrigger ? triggerOnSpr : triggerOffSpr);
    }
    gameObject().SetActive(_building && _building->isBuilt());
}

// isTrigger stays untouched, so an avatar still on the pad serves again as soon as the block is
// lifted, without stepping off first.
void ServeTrigger::Limit(bool changed) {
    limit = changed;
    if (triggerImg) {
        triggerImg->set_color(changed ? platform::Color{1, 0, 0, 1} : platform::Color{1, 1, 1, 1});
    }
}

void ServeTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_building", _building);
    visitor.Field("triggerOnSpr", triggerOnSpr);
    visitor.Field("triggerOffSpr", triggerOffSpr);
    visitor.Field("triggerImg", triggerImg);
}

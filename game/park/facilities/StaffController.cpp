/*
 * Draws a facility's staff gauge and counter icon. Start finds the building on the same object and
 * picks the icon from its key; until then UpdateGauge does nothing, because it needs that
 * building. UpdateGauge shows the canvas and ResetGauge hides it again.
 */
#include "game/park/facilities/StaffController.h"

#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/park/facilities/Building.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

namespace {
const char* IconOf(FacilityKeys key) {
    switch (key) {
        case FacilityKeys::PhotoZone:
            return "Icon_Camera";
        case FacilityKeys::TicketOffice:
            return "Icon_Ticket";
        default:
            return "Icon_Counter";
    }
}
}  // namespace

void StaffController::Start() {
    building = gameObject().GetComponent<TALMERIX::Component::GameObjects::Buildings::Building>();
    if (staffCanvas && _iconImage && building) {
        _iconImage->set_sprite(ResourcesPoolingManager::Instance().GetSprite(IconOf(building->_facilityKey)));
    }
}

void StaffController::UpdateGauge(float data) {
    if (!staffCanvas || !building) {
        return;
    }
    const FacilityAttraction* shop = building->_attractionComponent ? building->_attraction : nullptr;
    // A goods shop whose serving is blocked leaves the gauge as it is, neither advancing nor
    // hiding it.
    if (shop && shop->AttractionKind() == FacilityAttraction::Kind::GoodsShop && shop->IsServeBlocked()) {
        return;
    }
    staffCanvas->SetActive(true);
    const float spacing = building->queueTicketSpacing();
    if (_gaugeImage) {
        // With data 1.5 and spacing 3 the gauge is half full; a spacing of zero or less shows it
        // full instead of dividing by zero.
        _gaugeImage->set_fillAmount(spacing > 0.0f ? data / spacing : 1.0f);
    }
}

void StaffController::ResetGauge() {
    if (!staffCanvas) {
        return;
    }
    if (_gaugeImage) {
        _gaugeImage->set_fillAmount(0.0f);
    }
    staffCanvas->SetActive(false);
}

// The building is left out because Start looks it up.
void StaffController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_staffPos", _staffPos);
    visitor.Field("_staffLookAtPos", _staffLookAtPos);
    visitor.Field("staffCanvas", staffCanvas);
    visitor.Field("miniOffice", miniOffice);
    visitor.Field("_gaugeImage", _gaugeImage);
    visitor.Field("_iconImage", _iconImage);
}

}  // namespace TALMERIX

/*
 * Shows how many facilities are broken on a button that starts a camera move when clicked. Awake
 * registers the object with the manager, wires the click and hides it; from then on SetCount
 * drives both the text and the visibility.
 */
#include "game/park/maintenance/MaintenanceUI.h"

#include <string>

#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/park/maintenance/MaintenanceCamMover.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Maintenance {

void MaintenanceUI::Awake() {
    // The manager's reference is what lets SetCount be reached while the object is hidden.
    MaintenanceManager::Instance()._maintenaceUI = this;
    if (btnObj) {
        btnObj->onClick().AddListener([this] { OnClick(); });
    }
    if (IconImage) {
        IconImage->set_sprite(ResourcesPoolingManager::Instance().GetSprite(KeyStore::MAINTENANCE_ICON));
    }
    gameObject().SetActive(false);
}

void MaintenanceUI::SetCount(int count) {
    if (maintenaceUItxt) {
        maintenaceUItxt->set_text(std::to_string(count));
    }
    // Activates only when the object is off, so going from 1 to 2 changes just the text, and 0
    // hides it.
    if (count > 0 && !gameObject().activeSelf()) {
        gameObject().SetActive(true);
    } else if (count == 0) {
        gameObject().SetActive(false);
    }
}

void MaintenanceUI::OnClick() {
    MaintenanceCamMover::MaintenanceNeedAttractionCamMove();
}

void MaintenanceUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("btnObj", btnObj);
    visitor.Field("IconImage", IconImage);
    visitor.Field("maintenaceUItxt", maintenaceUItxt);
}

}  // namespace TALMERIX::Maintenance

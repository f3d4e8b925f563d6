/*
 * Passes zoom requests to the shared camera manager and records at Awake whether its pad serves
 * the ticket office.
 */
#include "game/park/facilities/ZoomInOut.h"

#include "game/interface/camera/CameraManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/ServeTrigger.h"
#include "platform/core/objects/GameObject.h"

void ZoomInOut::Awake() {
    const auto* pad = gameObject().GetComponent<ServeTrigger>();
    // A missing pad or building leaves the marker false.
    isTicketOffice = pad && pad->_building && pad->_building->_facilityKey == FacilityKeys::TicketOffice;
}

void ZoomInOut::ZoomOut() {
    TALMERIX::CameraManager& camera = TALMERIX::CameraManager::Instance();
    if (!camera.IsZoomProcessing) {
        camera.ZoomOut();
    }
}

void ZoomInOut::ZoomReset() {
    TALMERIX::CameraManager::Instance().ZoomReset();
}

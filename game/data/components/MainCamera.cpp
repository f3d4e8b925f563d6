/*
 * Stores this camera in ProductionManager on Awake, replacing the one held before.
 */
#include "game/data/components/MainCamera.h"

#include "game/interface/ProductionManager.h"

namespace TALMERIX::Component::Cameras {

void MainCamera::Awake() {
    ProductionManager::Instance().mainCamera = this;
}

}  // namespace TALMERIX::Component::Cameras

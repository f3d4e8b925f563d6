#include "game/interface/camera/CameraManager.h"

namespace TALMERIX {

bool CameraManager::IsCameraReady() {
    const CameraManager* director = Existing();
    return director == nullptr || director->_state == CameraMoveState::None;
}

}  // namespace TALMERIX

#include "game/interface/camera/CameraManager.h"

namespace TALMERIX {

bool CameraManager::IsCameraReady() {
    const CameraManager* director = Existing();
    return director == nullptr || director->_state == CameraMoveState::None;
}

void CameraManager::MoveCamToTarget(platform::Transform* /*target*/, float /*duration*/,
                                    std::function<void()> onCompleteAction) {
    if (onCompleteAction) {
        onCompleteAction();
    }
}

void CameraManager::SetCamToWaitTarget(platform::Transform* target, std::function<void()> onCompleteAction) {
    _state = CameraMoveState::Wait;
    waitTarget = target;
    if (onCompleteAction) {
        onCompleteAction();
    }
}

void CameraManager::ReleaseWaitCam(std::function<void()> onCompleteAction) {
    if (_state != CameraMoveState::Wait) {
        return;
    }
    _state = CameraMoveState::None;
    waitTarget = nullptr;
    if (onCompleteAction) {
        onCompleteAction();
    }
}

}  // namespace TALMERIX

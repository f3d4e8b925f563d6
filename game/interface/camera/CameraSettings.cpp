/*
 * Hands this component to the camera director during Awake, because the director copies the two
 * serialized cameras out of it at its start.
 */
#include "game/interface/camera/CameraSettings.h"

#include "game/interface/camera/CameraManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

void CameraSettings::Awake() {
    CameraManager::Instance().cameraSettings = this;
}

void CameraSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("playerFollowCam", playerFollowCam);
    visitor.Field("moveCam", moveCam);
}

}  // namespace TALMERIX

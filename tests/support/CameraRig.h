#pragma once

#include "game/interface/camera/CameraManager.h"
#include "game/interface/camera/CameraSettings.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/VirtualCamera.h"

namespace testing_support {

// The follow offset of the rig's follow camera: 8 up and 8 behind what it follows.
inline constexpr platform::Vector3 kRigFollowOffset{0, 8, -8};

// A stage's camera director and its settings, with a follow camera at `kRigFollowOffset` and a move camera.
inline TALMERIX::CameraManager* MakeCameraDirector() {
    auto* director = platform::GameObject::Create("CameraManager")->AddComponent<TALMERIX::CameraManager>();
    platform::GameObject* rig = platform::GameObject::Create("CameraSettings");
    rig->SetActive(false);
    auto* settings = rig->AddComponent<TALMERIX::CameraSettings>();
    settings->playerFollowCam =
        platform::GameObject::Create("Follow")->AddComponent<platform::VirtualCamera>();
    settings->playerFollowCam->set_followOffset(kRigFollowOffset);
    settings->moveCam = platform::GameObject::Create("Move")->AddComponent<platform::VirtualCamera>();
    rig->SetActive(true);
    return director;
}

}  // namespace testing_support

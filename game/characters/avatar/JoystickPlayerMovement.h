#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Players {

class Player;

// Steers the avatar's navigation agent from the joystick: each frame of a drag it sets a short destination
// in the camera-relative direction of the knob, so the avatar walks at the agent's speed.
class JoystickPlayerMovement : public platform::Behaviour {
public:
    // The scene's main camera.
    platform::Ref<platform::Camera> _mainCamera;
    // The avatar.
    platform::Ref<Player> _player;
    // The avatar's navigation agent.
    platform::Ref<platform::NavMeshAgent> _agent;
    // The avatar's rigid body, when it has one.
    platform::Ref<platform::Rigidbody> _rigidbody;

    // The knob's direction `oneDir` (x, 0, y) turned so that "up" walks along the camera's flattened
    // forward; zero when too short to walk.
    static platform::Vector3 WalkDirection(const platform::Vector3& oneDir,
                                           const platform::Vector3& cameraForward);

    // Takes the avatar's camera, rigid body and agent and puts the agent on the mesh where the avatar stands.
    void Movement_Init(Player& player);
    // Boarding (`stop`) stops the avatar and disables its agent; leaving enables it again.
    void PlayerRideAttraction(bool stop);
    void Update() override;

private:
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;
    // Resets the agent's path and hides the dust.
    void StopMoving();
    // Switches the dust effect only when it changes.
    void Dust(bool shown);
};

}  // namespace TALMERIX::Component::Players

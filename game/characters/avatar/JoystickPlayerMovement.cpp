/*
 * Turns the joystick's direction into navigation destinations. Movement_Init has to run first,
 * since Update does nothing without _player. Each Update then reads the stick, turns its direction
 * by the camera's heading, rotates the avatar and moves the agent's destination ahead, or clears
 * the path when no drag is on. During a ride Update returns early, so PlayerRideAttraction does
 * the stopping itself.
 */
#include "game/characters/avatar/JoystickPlayerMovement.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Quaternion.h"

namespace TALMERIX::Component::Players {

using platform::Vector3;

namespace {

constexpr float kTooShort = 0.00001f;

Vector3 NormalizedOrZero(const Vector3& v) {
    return v.magnitude() > kTooShort ? v.normalized() : Vector3::zero();
}

}  // namespace

Vector3 JoystickPlayerMovement::WalkDirection(const Vector3& oneDir, const Vector3& cameraForward) {
    // Dropping y keeps the camera's tilt out of the walk: forward (1, -1, 0) flattens to (1, 0,
    // 0), a quarter turn, so knob "up" (0, 0, 1) walks along (1, 0, 0).
    const Vector3 flat(cameraForward.x, 0.0f, cameraForward.z);
    const platform::Quaternion turn = platform::Quaternion::FromToRotation(Vector3::forward(), flat);
    return NormalizedOrZero(turn * oneDir);
}

void JoystickPlayerMovement::Movement_Init(Player& player) {
    _player = &player;
    _mainCamera = platform::Camera::main();
    _rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    _agent = gameObject().GetComponent<platform::NavMeshAgent>();
    if (_agent) {
        _agent->set_obstacleAvoidanceType(platform::ObstacleAvoidanceType::GoodQualityObstacleAvoidance);
    }
    // In a scene being loaded the mesh is built after its objects; the agent then stands where the avatar is.
    if (_agent && _agent->isOnNavMesh()) {
        _agent->Warp(transform().position());
    }
}

void JoystickPlayerMovement::PlayerRideAttraction(bool stop) {
    if (stop) {
        // The path is cleared while the agent is still enabled.
        StopMoving();
    }
    if (_agent) {
        _agent->set_enabled(!stop);
    }
}

void JoystickPlayerMovement::Update() {
    if (!_player || _player->playerAllStop) {
        return;
    }
    const UIJoystick* stick = UIJoystick::Existing();
    if (stick == nullptr || !stick->isDragging) {
        StopMoving();
        return;
    }
    if (!_mainCamera) {
        _mainCamera = platform::Camera::main();
    }
    const Vector3 forward = _mainCamera ? _mainCamera->transform().forward() : Vector3::forward();
    const Vector3 direction = WalkDirection(stick->OneDir(), forward);
    // The direction has length 1 or 0, so this catches a centred knob; the last destination and
    // the dust stay as they are.
    if (direction.sqrMagnitude() < 0.001f) {
        return;
    }
    transform().set_rotation(look_(direction));
    if (_agent && _agent->isOnNavMesh()) {
        // At speed 2 and a 0.02 s frame the destination lies 0.12 ahead, three frames of travel,
        // so the agent does not arrive before the next Update moves it on.
        const float reach = platform::Time::deltaTime() * _agent->speed() * 3.0f;
        _agent->SetDestination(transform().position() + direction * reach);
    }
    Dust(true);
}

void JoystickPlayerMovement::StopMoving() {
    if (_agent && _agent->isOnNavMesh()) {
        _agent->ResetPath();
    }
    Dust(false);
}

void JoystickPlayerMovement::Dust(bool shown) {
    if (_player && _player->particleDust && _player->particleDust->activeSelf() != shown) {
        _player->particleDust->SetActive(shown);
    }
}

}  // namespace TALMERIX::Component::Players

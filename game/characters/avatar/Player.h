#pragma once

#include <deque>
#include <memory>

#include "game/characters/avatar/AnimState.h"
#include "game/characters/stacks/TrashType.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/interface/rewards/RideState.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/cameras/Camera.h"

namespace TALMERIX::Component::Stackable {
class ObjShaker;
}
namespace TALMERIX::Component::UI {
class CanvasSetCam;
}

namespace TALMERIX::Component::Players {

class JoystickPlayerMovement;
class PlayerObjectTransportation;

// The avatar the player walks the park with. It owns its speed, its animator values, its skin model and
// its carried stack. Screens, tutorials, attractions and advertisements freeze and free it through one
// process-wide queue of move requests, served in arrival order.
class Player : public Singleton<Player> {
public:
    // Current move speed; `set_movingSpeed` writes it through to the agent.
    float _movingSpeed = 0.0f;
    // Ride or buff speed factor.
    float itemSpeed = 1.0f;
    // Carry limit mirror; `set_maxCount` also sets the stack's limit.
    int _maxCount = 8;
    // What the avatar rides: the stack holder in use and the animator's "RideState".
    RideState rideState = RideState::None;
    // Animator of the current skin model.
    platform::Ref<platform::Animator> anim;
    // Holder of the carried column.
    platform::Ref<Stackable::ObjShaker> objShaker;
    // Dust effect shown while the avatar walks.
    platform::Ref<platform::GameObject> particleDust;
    // Icon above the avatar.
    platform::Ref<UI::CanvasSetCam> _canvas;
    // Attraction camera; hidden when the avatar is created.
    platform::Ref<platform::Camera> playerCamera;
    // Show the camera-change button while on an attraction.
    bool CamChange = true;
    // The movement companion on the same object.
    platform::Ref<JoystickPlayerMovement> _playermovement;
    // The joystick is being dragged.
    bool moving = false;
    // The avatar is on an attraction: joystick input and move requests wait.
    bool playerAllStop = false;
    // The stack is not empty (kept by the stack).
    bool _isCarriage = false;
    // Pending move requests, oldest first; lives for the process.
    static inline std::deque<bool> moveQueue;
    // A request processor is running.
    static inline bool isProcessing = false;

    // The base move speed.
    static constexpr float DefaultSpeed() { return 2.0f; }
    // The move speed for a ride factor, the move-speed upgrade's factor and the skin bonuses (percent of
    // a unit per second).
    static float SpeedOf(float itemSpeed, float upgradeFactor, float skinSpeedUp, float passiveSpeedUp);

    Player();
    ~Player() override;

    void Awake() override;
    void Start() override;

    // Queues a request to let the joystick accept drags (`move`) or not. Served in arrival order, each
    // once the current avatar is off any attraction.
    static void PlayerMove(bool move);
    // Recomputes the move speed from the ride factor, the upgrade and the skins.
    void PlayerSpeedSetting();
    // Refreshes the stack's limit icon and the animator.
    void PlayerPowerSetting();
    // With the premium ride owned, the ride factor is the "Unicorn" ride item's.
    void PremiumSpeedCalc();
    // Sets the animator's pose, carrying and ride values; `duration` has no effect.
    void SetAnim(AnimState state, float duration = 0.0f);
    // Walking while the joystick is dragged, else idle.
    void SetAnimState();
    // The joystick began or ended a drag.
    void StartMoving();
    void StopMoveing();
    // The celebration dance.
    void ShowHappy();
    // The avatar boards (`play`) or leaves an attraction.
    void PlayerRideAttraction(bool play);
    // Shows or hides the attraction camera.
    void PlayerRideCamChange();
    // Dresses the avatar in its skin for this stage.
    void ModelingInit();

    // The carried stack.
    bool PickUpObject(TrashType type, platform::Transform& objectTf);
    bool GetObject(TrashType type, platform::Transform*& objectTf);
    TrashType GetTransportableObjectType() const;
    int GetObjectCount() const;
    // The stack's count; an empty stack also ends the carrying pose.
    int GetTransportableObjectCount();
    PlayerObjectTransportation& _transportation() { return *transportation_; }

    // The avatar's rigid body, when it has one.
    platform::Rigidbody* GetRigidbody() const;
    // Whether `object` is the avatar's object.
    static bool IsPlayer(const platform::GameObject& object);
    // The developer cheat: a fixed speed and carry limit.
    void PlayerCheat(int speed, int maxpower);

    float movingSpeed() const { return _movingSpeed; }
    void set_movingSpeed(float speed);
    int maxCount() const { return _maxCount; }
    void set_maxCount(int count);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    std::unique_ptr<PlayerObjectTransportation> transportation_;

    static platform::Task<void> ServeMoveQueue();
    // The stage's default skin: the first free skin that the stage itself brings.
    static int StageDefaultSkin();
};

}  // namespace TALMERIX::Component::Players

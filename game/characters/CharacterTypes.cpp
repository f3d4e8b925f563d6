#include "game/characters/CharacterTypes.h"

#include "game/characters/avatar/JoystickPlayerMovement.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "platform/core/objects/TypeRegistry.h"

void CharacterTypes::Register() {
    using namespace TALMERIX::Component;
    platform::TypeRegistry::Register<Players::Player>("TALMERIX.Component.Players.Player")
        .Method("PlayerRideCamChange", &Players::Player::PlayerRideCamChange);
    platform::TypeRegistry::Register<Players::JoystickPlayerMovement>(
        "TALMERIX.Component.Players.JoystickPlayerMovement");
    platform::TypeRegistry::Register<UIJoystick>("UIJoystick");
    platform::TypeRegistry::Register<Stackable::ObjShaker>("TALMERIX.Component.Stackable.ObjShaker");
    platform::TypeRegistry::Register<Stackable::Trashes>("TALMERIX.Component.Stackable.Trashes");
    platform::TypeRegistry::Register<VisitorUnit>("VisitorUnit");
    platform::TypeRegistry::Register<Worker::WorkerSet>("TALMERIX.Component.Worker.WorkerSet");
    platform::TypeRegistry::Register<Worker::WorkerStaff>("TALMERIX.Component.Worker.WorkerStaff");
}

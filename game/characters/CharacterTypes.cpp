#include "game/characters/CharacterTypes.h"

#include "game/characters/Player.h"
#include "game/characters/UIJoystick.h"
#include "platform/core/objects/TypeRegistry.h"

void CharacterTypes::Register() {
    platform::TypeRegistry::Register<TALMERIX::Component::Players::Player>(
        "TALMERIX.Component.Players.Player");
    platform::TypeRegistry::Register<UIJoystick>("UIJoystick");
}

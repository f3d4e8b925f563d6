/*
 * Runs the four groups of type registrations in turn, data types first, and installs the framework
 * hooks after the last one.
 */
#include "game/GameTypes.h"

#include "game/characters/CharacterTypes.h"
#include "game/data/boot/DataTypes.h"
#include "game/data/boot/FrameworkHooks.h"
#include "game/interface/InterfaceTypes.h"
#include "game/park/ParkTypes.h"

void GameTypes::Register() {
    DataTypes::Register();
    ParkTypes::Register();
    CharacterTypes::Register();
    InterfaceTypes::Register();
    FrameworkHooks::Install();
}

#include "game/park/ParkTypes.h"

#include "game/park/TriggerManager.h"
#include "platform/core/objects/TypeRegistry.h"

void ParkTypes::Register() {
    platform::TypeRegistry::Register<TALMERIX::Azurel::TriggerManager>("TALMERIX.Azurel.TriggerManager");
}

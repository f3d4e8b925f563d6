#include "game/park/ParkTypes.h"

#include "game/park/TriggerManager.h"
#include "game/park/chairs/Chair.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/objects/TypeRegistry.h"

void ParkTypes::Register() {
    platform::TypeRegistry::Register<TALMERIX::Azurel::TriggerManager>("TALMERIX.Azurel.TriggerManager");
    platform::TypeRegistry::Register<TALMERIX::Attraction::Attraction_Type4>(
        "TALMERIX.Attraction.Attraction_Type4");
    platform::TypeRegistry::Register<TALMERIX::Chair>("TALMERIX.Chair");
    platform::TypeRegistry::Register<TALMERIX::SnackShopTable>("TALMERIX.SnackShopTable");
}

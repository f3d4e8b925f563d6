#pragma once

#include "game/data/vocabulary/FacilityKeys.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// What opening a shop facility starts, at its restore with the stage and at its unlock: the snack
// counters' cooking (or the snack tutorial, which starts it), the goods shops and the staff room's hub.
class ShopOpening {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The facility `key` was restored from its record.
    static void Restore(FacilityKeys key, Building& building);
    // The facility `key` was built now.
    static void Unlock(FacilityKeys key, Building& building);

private:
    static void StartSnackCounter(FacilityKeys key, Building& building);
    static void InitGoodsShop(Building& building);
    static void StartStorage();
};

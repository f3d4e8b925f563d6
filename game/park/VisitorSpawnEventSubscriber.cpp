/*
 * Starts visitor arrivals when SubscribeProcess runs, provided the facility has a record that is
 * not locked and a visitor spawner is present; otherwise nothing happens.
 */
#include "game/park/VisitorSpawnEventSubscriber.h"

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/FacilityRecord.h"

namespace TALMERIX {

void VisitorSpawnEventSubscriber::SubscribeProcess() const {
    const DB::BuildingData* record = FacilityRecord(facilityKey);
    auto* spawner = ProductionManager::Instance()._visitorSpawner.Get();
    if (record && !record->Islocked() && spawner) {
        spawner->StartSpawn();
    }
}

}  // namespace TALMERIX

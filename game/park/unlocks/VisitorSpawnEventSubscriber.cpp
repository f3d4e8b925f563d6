/*
 * Starts visitor spawning through a bound unlock, looking the spawner up when the callback runs,
 * so it need not exist when the subscription is made.
 */
#include "game/park/unlocks/VisitorSpawnEventSubscriber.h"

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/interface/ProductionManager.h"

namespace TALMERIX {

void VisitorSpawnEventSubscriber::SubscribeProcess() {
    Bind(
        facilityKey, triggerType,
        [] {
            if (auto* spawner = ProductionManager::Instance()._visitorSpawner.Get()) {
                spawner->StartSpawn();
            }
        },
        true);
}

}  // namespace TALMERIX

/*
 * Connects the engine's per-frame step to the web-indexing helper's request queue.
 */
#include "framework/ads/ReservedManager.h"

#include "framework/ads/BrightDataHelper.h"

namespace Orrivane::BrightData {

void ReservedManager::Update() {
    BrightDataHelper::RunReserved();
}

}  // namespace Orrivane::BrightData

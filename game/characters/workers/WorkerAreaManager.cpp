/*
 * Makes the scene's four lists of work areas reachable from outside the scene object: the lists
 * are filled through Serialize, and Awake stores this object in the worker manager's areaManager,
 * where other code can find them.
 */
#include "game/characters/workers/WorkerAreaManager.h"

#include "game/characters/workers/WorkerAreaSetUp.h"
#include "game/characters/workers/WorkerManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

void WorkerAreaManager::Awake() {
    WorkerManager::Instance().areaManager = this;
}

void WorkerAreaManager::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("cleanWorkerArea", cleanWorkerArea);
    visitor.Field("maintenanceWorkerArea", maintenanceWorkerArea);
    visitor.Field("transitWorkerArea", transitWorkerArea);
    visitor.Field("serveWorkerArea", serveWorkerArea);
}

}  // namespace TALMERIX

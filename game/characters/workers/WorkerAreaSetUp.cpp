/*
 * Turns the fields laid out on a scene object into one WorkPositionSet when the object is created.
 * GetWorkingAreaData then hands out copies of that set.
 */
#include "game/characters/workers/WorkerAreaSetUp.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

namespace {
platform::Vector3 PositionOf(const platform::Ref<platform::Transform>& point,
                             const platform::Transform& own) {
    return point ? point->position() : own.position();
}
}  // namespace

// Both positions are read once here, so moving a point later leaves dataSet unchanged. An unset
// point falls back to this object's own position.
void WorkerAreaSetUp::Awake() {
    dataSet = WorkPositionSet(PositionOf(_workerGeneratePos, transform()),
                              PositionOf(_workingArea, transform()), _workerLookAtPos, searchRadius);
}

// dataSet is not visited because Awake derives it from these fields.
void WorkerAreaSetUp::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("markOn", markOn);
    visitor.Field("_workingArea", _workingArea);
    visitor.Field("_workerGeneratePos", _workerGeneratePos);
    visitor.Field("_workerLookAtPos", _workerLookAtPos);
    visitor.Field("searchRadius", searchRadius);
}

}  // namespace TALMERIX

#pragma once

#include "game/characters/workers/WorkPositionSet.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX {

// A work area laid out in the scene: where a worker appears, where it works and how far it looks.
class WorkerAreaSetUp : public platform::Behaviour {
public:
    // Draw the area in the editor.
    bool markOn = false;
    platform::Ref<platform::Transform> _workingArea;
    platform::Ref<platform::Transform> _workerGeneratePos;
    platform::Vector3 _workerLookAtPos;
    float searchRadius = 3.0f;
    // The area, built when the object is created.
    WorkPositionSet dataSet;

    void Awake() override;
    WorkPositionSet GetWorkingAreaData() const { return dataSet; }

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX

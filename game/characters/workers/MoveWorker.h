#pragma once

#include <vector>

#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace TALMERIX::Component::Worker {

// A hired worker: what the park's pads, boxes and shops read of it. Its search cycle, stats and looks come
// with the workers themselves.
class MoveWorker : public platform::Behaviour {
public:
    // True while the worker walks to its target; pads and shops deal only with a worker that stands.
    bool moving = false;
    // The worker's chore.
    Enums::WorkType workType = Enums::WorkType::Clean;
    // The worker's rigid body, taken when the worker is created.
    platform::Ref<platform::Rigidbody> _rigidbody;
    // The worker's repair time: 3 when created, then its power total.
    float maintenaceTime = 3.0f;
    // Where carried items sit.
    platform::Ref<platform::Transform> objHolder;
    // The items the worker carries, newest last.
    std::vector<platform::Ref<platform::Transform>> trashStack;
    // The worker's power total.
    float actualPower = 1.0f;

    void Awake() override;
};

}  // namespace TALMERIX::Component::Worker

#pragma once

#include "game/characters/workers/WorkerAnimState.h"
#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Component::Worker {

// A facility's staff member, standing at its counter.
class WorkerStaff : public platform::Behaviour {
public:
    // Stands the staff member in `state`.
    void SetAnim(AnimState state);
};

}  // namespace TALMERIX::Component::Worker

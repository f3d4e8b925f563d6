#pragma once

#include "platform/nav/NavMeshAgent.h"

namespace TALMERIX::Component::Worker {

class WorkerSet;

// What a slot needs of the worker it creates.
class WorkerInterface {
public:
    virtual ~WorkerInterface() = default;
    // The worker's navigation agent.
    virtual platform::NavMeshAgent* navMeshAgent() const = 0;
    virtual void set_navMeshAgent(platform::NavMeshAgent* agent) = 0;
    // Takes the slot's places and the record's levels and starts the worker.
    virtual void Init(WorkerSet& _set) = 0;
};

}  // namespace TALMERIX::Component::Worker

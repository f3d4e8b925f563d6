#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

class WorkerAreaSetUp;

// The scene's work areas by kind of worker; it makes itself known to the worker manager.
class WorkerAreaManager : public platform::Behaviour {
public:
    std::vector<platform::Ref<WorkerAreaSetUp>> cleanWorkerArea;
    std::vector<platform::Ref<WorkerAreaSetUp>> maintenanceWorkerArea;
    std::vector<platform::Ref<WorkerAreaSetUp>> transitWorkerArea;
    std::vector<platform::Ref<WorkerAreaSetUp>> serveWorkerArea;

    void Awake() override;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX

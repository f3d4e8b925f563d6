#pragma once

namespace TALMERIX::Component::Worker {

// Which script list a hire bubble types.
enum class ScriptionType {
    HireWorker = 0,
};

}  // namespace TALMERIX::Component::Worker

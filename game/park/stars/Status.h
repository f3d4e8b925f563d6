#pragma once

#include "platform/core/objects/Transform.h"

namespace TALMERIX {

// The star points of the selected stage.
class Status {
public:
    // Grants `getexp` star points for what was built at `FaciltyTransform`.
    static void StarPointProduction(platform::Transform& FaciltyTransform, int getexp);
};

}  // namespace TALMERIX

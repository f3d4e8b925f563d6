#pragma once

namespace TALMERIX::Maintenance {

// The camera tour over the broken facilities.
class MaintenanceCamMover {
public:
    // A tour runs.
    static inline bool isCamMoving = false;

    // Tours the view points of the broken facilities, unless a tour runs or none is broken.
    static void MaintenanceNeedAttractionCamMove();
};

}  // namespace TALMERIX::Maintenance

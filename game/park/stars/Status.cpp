#include "game/park/stars/Status.h"

#include "game/data/boot/DataManager.h"

namespace TALMERIX {

void Status::StarPointProduction(platform::Transform& /*FaciltyTransform*/, int getexp) {
    DB::DataManager::user.GetStarPoint(getexp);
}

}  // namespace TALMERIX

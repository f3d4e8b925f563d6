/*
 * Turns a building level and a variant index into a view point and queues a camera wait there. One
 * lookup feeds the caller's reference, the error log and the queued wait, so the three agree even
 * when it finds nothing.
 */
#include "game/interface/camera/DynamicViewpoint.h"

#include "game/interface/camera/CameraManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

platform::Transform* DynamicViewpoint::ViewPoint(int level, int index) const {
    const std::vector<platform::Ref<platform::Transform>>* points = nullptr;
    switch (level) {
        case 0:
            points = &Lv0_ViewPoint;
            break;
        case 1:
            points = &Lv1_ViewPoint;
            break;
        case 2:
            points = &Lv2_ViewPoint;
            break;
        default:
            return nullptr;
    }
    // Tested while still signed, so -1 is refused instead of becoming a huge size; with three
    // points, 0 to 2 pass and 3 gives null.
    if (index < 0 || index >= static_cast<int>(points->size())) {
        return nullptr;
    }
    return (*points)[static_cast<std::size_t>(index)].Get();
}

void DynamicViewpoint::DynamicViewPointChange(int level, int index,
                                              platform::Ref<platform::Transform>& viewPoint) {
    viewPoint = ViewPoint(level, index);
    // An unassigned entry inside a list ends here too, not just a bad level or index.
    if (!viewPoint) {
        platform::Log::Error("값이 없음");
    }
    CameraManager::Instance().SetCamToWaitTarget(viewPoint.Get());
}

void DynamicViewpoint::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Lv0_ViewPoint", Lv0_ViewPoint);
    visitor.Field("Lv1_ViewPoint", Lv1_ViewPoint);
    visitor.Field("Lv2_ViewPoint", Lv2_ViewPoint);
}

}  // namespace TALMERIX

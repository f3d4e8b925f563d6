#include "game/interface/camera/DynamicViewpoint.h"

#include <string>

#include "game/interface/camera/CameraManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

void DynamicViewpoint::DynamicViewPointChange(int level, int index,
                                              platform::Ref<platform::Transform>& buildingViewPoint) {
    const std::array<const std::vector<platform::Ref<platform::Transform>>*, 3> levels = {&level0, &level1,
                                                                                          &level2};
    if (level < 0 || level >= static_cast<int>(levels.size()) || index < 0 ||
        index >= static_cast<int>(levels[static_cast<std::size_t>(level)]->size())) {
        platform::Log::Warning("값이 없음: no view point for level " + std::to_string(level) + " variant " +
                               std::to_string(index));
        buildingViewPoint = nullptr;
        return;
    }
    buildingViewPoint = (*levels[static_cast<std::size_t>(level)])[static_cast<std::size_t>(index)];
    CameraManager::Instance().SetCamToWaitTarget(buildingViewPoint.Get(), nullptr);
}

void DynamicViewpoint::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("level0", level0);
    visitor.Field("level1", level1);
    visitor.Field("level2", level2);
}

}  // namespace TALMERIX

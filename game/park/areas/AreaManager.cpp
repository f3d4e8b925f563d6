/*
 * Keeps the stage's areas in a list that each AreaSet joins from its Awake, and finds them by
 * scanning it. RestoreAreas then has each listed area open or close itself from the saved
 * progress. IsOpen does not use the list: it compares star points with the stage settings.
 */
#include "game/park/areas/AreaManager.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/camera/CameraManager.h"
#include "game/park/areas/AreaSet.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

namespace {
// Seconds per move and hold of the tour that shows an area pad.
constexpr float kTourMove = 0.5f;
constexpr float kTourHold = 1.5f;
}  // namespace

void AreaManager::Add(Area area, AreaSet& set) {
    if (Find(area)) {
        platform::Log::Error("AreaManager: " + platform::Enum<Area>::Name(area) +
                             " is registered twice; the first area set stays");
        return;
    }
    _areaSetsDict.emplace_back(area, &set);
}

AreaSet* AreaManager::Find(Area area) const {
    const auto found =
        std::ranges::find(_areaSetsDict, area, &std::pair<Area, platform::Ref<AreaSet>>::first);
    return found == _areaSetsDict.end() ? nullptr : found->second.Get();
}

Area AreaManager::AreaOf(Azurel::TriggerType triggerType) {
    // Area pad types sit 8 above their areas in enum value, so type 9 gives area 1; the two enums
    // must be kept in step.
    return static_cast<Area>(static_cast<int>(triggerType) - 8);
}

bool AreaManager::IsOpen(Azurel::TriggerType triggerType) {
    const auto& thresholds = GameInfo::StageSettingInfo[DB::DataManager::user.SelectedStage].AreaInfo;
    const auto threshold = thresholds.find(AreaOf(triggerType));
    return threshold != thresholds.end() && DB::DataManager::user.StagePoint() >= threshold->second;
}

// Each bought area adds one to lastArea, which is not reset here: with two bought areas, a second
// run would give 4.
void AreaManager::RestoreAreas() {
    for (const auto& [area, set] : _areaSetsDict) {
        if (set) {
            set->AreaCheck();
        }
    }
}

void AreaManager::CamMove(std::span<platform::Transform* const> transforms) {
    if (isCamMoving) {
        return;
    }
    isCamMoving = true;
    // The director queues the tour behind its other camera routines.
    platform::Ref<AreaManager> self(this);
    CameraManager::Instance().MoveCamAlongPath(transforms, kTourMove, kTourHold, [self] {
        if (self) {
            self->isCamMoving = false;
        }
    });
    // The flag drops as soon as the call returns, so it turns away calls made during the
    // hand-over, not during the tour.
    isCamMoving = false;
}

}  // namespace TALMERIX

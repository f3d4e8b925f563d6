/*
 * Turns counted rides into breakdowns and finished repairs back into a running facility.
 * Initialize has to come first, since it supplies the building, the cycle and the pad that the
 * rest works on. Counted rides move `_rodeCount` up to the cycle, where a roll either restarts the
 * count or leads to BreakDown, which marks the building, queues its key and shows the pad.
 * MaintenanceClear undoes those steps and zeroes the count. `building->isBroken` links the two
 * paths and holds off further rolls until the repair.
 */
#include "game/park/maintenance/MaintenanceSystem.h"

#include <vector>

#include "game/data/boot/DataManager.h"
#include "game/data/pools/EffectGenerator.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/Facility.h"
#include "game/park/maintenance/FailureChanceEvaluator.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/maintenance/MaintenanceShadow.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Maintenance {

namespace {
// The facility row's entry at `level`; the entry of level 0 for a locked facility or a level the row
// does not list, 0 for an empty row.
int AtLevel(const std::vector<int>& perLevel, int level) {
    // `front()` on an empty vector is undefined, so an empty row has to leave before the fallback
    // below.
    if (perLevel.empty()) {
        return 0;
    }
    // With {10, 8, 6}, level 1 gives 8, while -1 and 3 both fall back to 10.
    return level >= 0 && level < static_cast<int>(perLevel.size()) ? perLevel[level] : perLevel.front();
}

// Reads the stage selected at the time of the call. The result points into the GameInfo table and
// is null when the stage or the facility has no row, so callers test it.
const DB::FacilityInfo* RowOf(FacilityKeys key) {
    const auto settings = GameInfo::StageSettingInfo.find(DB::DataManager::user.SelectedStage);
    if (settings == GameInfo::StageSettingInfo.end()) {
        return nullptr;
    }
    const auto row = settings->second.FacilityInfo.find(key);
    return row == settings->second.FacilityInfo.end() ? nullptr : &row->second;
}

// -1 stands for a building without a data record; AtLevel turns it into the level 0 entry.
int LevelOf(const MaintenanceSystem::Building& building) {
    const DB::BuildingData* record = building._buildingData();
    return record ? record->Level : -1;
}
}  // namespace

void MaintenanceSystem::Initialize(Facility& facility) {
    MaintenanceManager::Instance()._maintenanceSystem.emplace_back(this);
    building = facility._building;
    // A building without a row keeps the cycle at 0, so its first counted ride already passes the
    // cycle test.
    if (const DB::FacilityInfo* row = building ? RowOf(building->_facilityKey) : nullptr) {
        _maintenaceCycle = AtLevel(row->maintenaceCycle, LevelOf(*building));
        _maintenaceType = MaintenaceType::Repair;
    }
    _maintenaceTrigger = facility.gameObject().GetComponentInChildren<MaintenanceTrigger>(true);
    if (_maintenaceTrigger) {
        _maintenaceTrigger->Init(*this, facility);
    }
}

// Needs `building` to be set; the count checks that before it rolls. The level is read anew here,
// so an upgrade changes the chance at once, while the cycle stays as Initialize read it.
int MaintenanceSystem::FailureProbability() const {
    const DB::FacilityInfo* row = RowOf(building->_facilityKey);
    return row ? AtLevel(row->failureProbability, LevelOf(*building)) : 0;
}

void MaintenanceSystem::MaintenaceSystemCount() {
    _rodeCount += 1;
    // With a cycle of 5, four rides return here and the fifth rolls. The count can run past the
    // cycle, as rides during an upgrade still add to it; the first ride after the upgrade then
    // rolls at once.
    if (_rodeCount < _maintenaceCycle || !building) {
        return;
    }
    // Only a ride already broken or being upgraded skips the roll: a ride merely waiting for its towels to
    // be picked up can still break, or the towel rides, dirty at the end of every batch, never would.
    if (building->isBroken || building->isUpgrade) {
        return;
    }
    // The forced flag is shared by all facilities and skips the evaluator; it stays set until a
    // MaintenanceClear resets it.
    if (MaintenanceManager::ForcedFlag || !FailureChanceEvaluator::IsFailureAvoided(FailureProbability())) {
        BreakDown();
    } else {
        _rodeCount = 0;
    }
}

void MaintenanceSystem::BreakDown() {
    building->isBroken = true;
    if (building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(BuildingAnimState::Broken);
    }
    if (auto* lift = building->gameObject().GetComponent<Attraction_Type2_animcontroll>()) {
        lift->Attraction_Type2_LiftDirty();
    }
    // The key stays queued until MaintenanceClear removes it, which it does only while the pad is
    // shown.
    MaintenanceManager::Instance()._maintenanceQueue_Add(building->_facilityKey);
    if (_maintenaceTrigger) {
        _maintenaceTrigger->gameObject().SetActive(true);
    }
}

bool MaintenanceSystem::IsPadShown() const {
    return _maintenaceTrigger && _maintenaceTrigger->gameObject().activeSelf();
}

void MaintenanceSystem::MaintenanceClear() {
    _rodeCount = 0;
    if (building) {
        building->isBroken = false;
    }
    if (_maintenaceTrigger) {
        if (_maintenaceTrigger->shadow) {
            _maintenaceTrigger->shadow->ResetScale();
        }
        _maintenaceTrigger->SetProgress(0.0f);
    }
    if (building && building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(BuildingAnimState::Idle);
    }
    if (auto* lift =
            building ? building->gameObject().GetComponent<Attraction_Type2_animcontroll>() : nullptr) {
        lift->Attraction_Type2_LoopStart();
    }
    // Called with the pad hidden, the method only resets state: no queue removal and no effect.
    // Hiding the pad comes last in this block because this test depends on it being shown.
    if (IsPadShown()) {
        if (building) {
            MaintenanceManager::Instance()._maintenanceQueue_Remove(building->_facilityKey);
        }
        platform::Transform& pad = _maintenaceTrigger->transform();
        EffectGenerator::MaintenanceCompleteEffect(pad.childCount() > 0 ? pad.GetChild(0)->position()
                                                                        : pad.position());
        // Emptied before hiding, so that the next breakdown does not open with old occupants or
        // `isManintenancing` still set.
        _maintenaceTrigger->ClearOccupancy();
        _maintenaceTrigger->gameObject().SetActive(false);
    }
    MaintenanceManager::ForcedFlag = false;
}

}  // namespace TALMERIX::Maintenance

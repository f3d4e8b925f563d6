/*
 * Keeps one building per key, the list of built facilities and the count of visitors inside.
 * Buildings arrive through Add, and BuildingSort derives the built list as a snapshot, so it has
 * to run again after a facility is built.
 */
#include "game/park/facilities/FacilityManager.h"

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"
#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

void FacilityManager::Start() {
    BuildingSort();
}

bool FacilityManager::Add(FacilityKeys key, Building& building) {
    // The first building keeps its key; an entry whose reference is empty may be filled again.
    if (const auto found = _buildingDic.find(key); found != _buildingDic.end() && found->second) {
        platform::Log::Error("FacilityManager: a second facility " + platform::Enum<FacilityKeys>::Name(key) +
                             " is refused; the scene holds each once");
        return false;
    }
    _buildingDic[key] = &building;
    return true;
}

FacilityManager::Building* FacilityManager::GetBuilding(FacilityKeys key) const {
    const auto found = _buildingDic.find(key);
    return found == _buildingDic.end() ? nullptr : found->second.Get();
}

// The map iterates in key order, which gives the list its ascending order without a sort.
void FacilityManager::BuildingSort() {
    sortedUnlockKeys.clear();
    for (const auto& [key, building] : _buildingDic) {
        if (building && building->isBuilt()) {
            sortedUnlockKeys.push_back(key);
        }
    }
}

// The flag lives on the visitor, so CountIn and CountOut change the total only when it flips, and
// repeated calls cannot skew it.
void FacilityManager::CountIn(VisitorUnit& visitor) {
    if (!visitor.isCounted) {
        visitor.isCounted = true;
        CurrentUserCount += 1;
    }
}

void FacilityManager::CountOut(VisitorUnit& visitor) {
    if (visitor.isCounted) {
        visitor.isCounted = false;
        CurrentUserCount -= 1;
    }
}

platform::Task<void> FacilityManager::BuildingAllStop() {
    for (const auto& [key, building] : _buildingDic) {
        if (building) {
            building->StopAllCoroutines();
        }
    }
    platform::Log::Info("Building All Stop");
    co_await platform::Tasks::NextFrame();
}

#pragma once

#include <map>
#include <vector>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

class VisitorUnit;

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// The stage's facilities by key, the park's visitor capacity and its count of visitors inside facilities.
class FacilityManager : public TALMERIX::Singleton<FacilityManager> {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // Every facility of the scene by key.
    std::map<FacilityKeys, platform::Ref<Building>> _buildingDic;
    // The park's visitor capacity.
    int MaximumUserCount = 0;
    // Visitors counted inside facilities.
    int CurrentUserCount = 0;
    // The built facilities, in ascending key order.
    std::vector<FacilityKeys> sortedUnlockKeys;

    void Start() override;

    // Registers a facility's building; false (logged) for a key already present.
    bool Add(FacilityKeys key, Building& building);
    // The building of `key`; none when the scene has no such facility.
    Building* GetBuilding(FacilityKeys key) const;
    // True when the park holds as many visitors as it has room for.
    bool UseAllFacility() const { return CurrentUserCount >= MaximumUserCount; }
    // Rebuilds `sortedUnlockKeys`.
    void BuildingSort();
    // Counts `visitor` inside facilities once, however often it is asked.
    void CountIn(VisitorUnit& visitor);
    // Takes a counted `visitor` out of the count once.
    void CountOut(VisitorUnit& visitor);
    // Stops the routines of every building before a stage change.
    platform::Task<void> BuildingAllStop();
};

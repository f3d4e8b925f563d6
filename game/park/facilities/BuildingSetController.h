#pragma once

#include <functional>

#include "game/data/saves/BuildingData.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/facilities/FacilityRecord.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX {
class StaffController;
}

namespace TALMERIX::Component::GameObjects::Buildings {

class Facility;
class Building;

// The life cycle of one facility: restore from the stage record, unlock, upgrade with a choice of model
// variant, staff hire, and the seated visitors taken off and put back around a model swap.
class BuildingSetController {
public:
    // The owning facility, its key and building.
    platform::Ref<Facility> _facility;
    FacilityKeys _facilityKey = FacilityKeys::TicketOffice;
    platform::Ref<Building> _building;
    // The facility's record, changed in place.
    DB::BuildingData* _buildingDatas() const { return FacilityRecord(_facilityKey); }
    // The view point; the level's view point after an upgrade.
    platform::Ref<platform::Transform> _buildingViewPoint;
    // The root of the model tree.
    platform::Ref<platform::Transform> _buildingParentTransform;
    // The building's staff controller, taken at the scene start.
    platform::Ref<StaffController> _staff;
    // Run once an upgrade has taken effect.
    std::function<void()> onBuildingLvChanged;

    BuildingSetController(platform::Transform& buildingParentTransform,
                          platform::Transform* buildingViewPointTransform, Facility& Facility);

    // At the scene start: every model hidden, the pad refreshed, a built facility restored.
    void OnLoad();
    void Restore();
    // Builds a locked facility (its unlock pad was paid).
    void UnLock(int getexp);
    // Raises the level (a level pad was paid); with several variants the player chooses first.
    void Upgrade(int getexp, std::function<void()> Upgrade);
    // Places the staff member once it is hired; `cammove` stages it with the camera.
    platform::Task<void> HireStaff(platform::Ref<StaffController> _staffContr, int _getexp, bool cammove);
    void Activate_SelectedBuilding(int level, int modelingIndex);
    void Activate_SelectedBuildingWithAnimation(int level, int index);
    void Deactivate_AllBuildings();
    // Adds the facility's waiting capacity to the park's (not for the ticket office and the plaza).
    void CheckMaximumCount(FacilityKeys key);
    void ShowUpgradeSelector(int getexp);
    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);
    // Grants `getexp` star points from variant `index` of `level`.
    void GrantStars(int level, int index, int getexp);

private:
    platform::Transform* LevelChild(int level) const;
};

}  // namespace TALMERIX::Component::GameObjects::Buildings

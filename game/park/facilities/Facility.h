#pragma once

#include <memory>
#include <vector>

#include "game/data/vocabulary/FacilityKeys.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector4.h"

namespace TALMERIX {
class DynamicViewpoint;
class FacilityBehindSystem;
}  // namespace TALMERIX
namespace TALMERIX::Maintenance {
class MaintenanceSystem;
}

namespace TALMERIX::Component::GameObjects::Buildings {

class Building;
class BuildingSetController;

// One place of the park a visitor can use, on the facility's root object: it registers the facility,
// makes sure the stage record holds it, owns its set controller and gives the upgrade selector its
// preview and confirm.
class Facility : public platform::Behaviour {
public:
    // The facility's key.
    FacilityKeys _FacilityKey = FacilityKeys::TicketOffice;
    // The facility's building; its transform is the root of the model tree.
    platform::Ref<Building> _building;
    // Where the camera looks at the facility; the level's view point once a level has one.
    platform::Ref<platform::Transform> _buildingViewPoint;
    // The view points per level and variant, when the object carries them.
    platform::Ref<DynamicViewpoint> _dynamicViewpoint;
    // The root of the model tree.
    platform::Ref<platform::Transform> _buildingParentTransform;
    // The life cycle of the facility.
    std::unique_ptr<BuildingSetController> _buildingSetController;
    // The breakdown logic, when the object carries one.
    platform::Ref<Maintenance::MaintenanceSystem> _maintenanceSystem;
    // The fading of the parts that hide the avatar, when the object carries it.
    platform::Ref<FacilityBehindSystem> facilityBehindSys;
    // The easing of a model's grow-in, as keys (time, value, in tangent, out tangent).
    std::vector<platform::Vector4> Previewcurve;
    // The scales a model grows in from and to.
    platform::Vector3 startSize{1.0f, 0.5f, 1.0f};
    platform::Vector3 endSize{1.0f, 1.0f, 1.0f};
    // Normalised time at which a running ride's animation resumes on a new model.
    float startTime = 0.0f;

    Facility();
    ~Facility() override;

    // Registration, the record and the set controller, then the building.
    void Awake() override;
    // The saved record decides what shows.
    void Start() override;

    // Shows variant `index` of the next level.
    void Preview(int index);
    // Applies the upgrade with variant `index`; `_getexp` star points are granted.
    void ConfirmUpgrade(int index, int _getexp);
    // Shows variant `index` of `level` with the grow-in.
    void Activate_SelectedBuildingWithAnimation(int level, int index, bool isPreView);
    // The first shown variant under level `level`; the variant count when none is shown.
    int GetCurrentModelingIndex(int level) const;
    platform::Transform* BuildingViewPoint() const { return _buildingViewPoint.Get(); }
    // Repairs the facility when it can break.
    void MaintenanceClear();
    // Sizes the see-through volume for the level, when the facility has one.
    void ColSizeUp();
    // The grow-in's easing.
    platform::AnimationCurve PreviewCurve() const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void InitMaintenance();
};

}  // namespace TALMERIX::Component::GameObjects::Buildings

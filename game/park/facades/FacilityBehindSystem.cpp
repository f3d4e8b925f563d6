/*
 * Finds which renderers of a facility's current model may fade and fits its trigger box to the
 * level. Init has to run first, as it sets the `facility` and `col` that the other methods read.
 * OnClear rebuilds `meshes` by taking the model from CurrentModel and walking it with Collect,
 * which asks Fades about each renderer; it has to run again after a change of level or model
 * variant, or the list keeps the old parts.
 */
#include "game/park/facades/FacilityBehindSystem.h"

#include <algorithm>

#include "game/park/TriggerManager.h"
#include "game/park/facades/FacilityBehindSubSystem.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

namespace {
// The pads whose progress tells that the player is building the facility up.
constexpr std::array<const char*, 3> kPadEndings{"_Lv1", "_Lv2", "_Staff"};

// Gives null for a null parent or an index out of range, so calls can be nested without checks
// between them.
platform::Transform* ChildAt(const platform::Transform* parent, int index) {
    return parent && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}
}  // namespace

void FacilityBehindSystem::Init(Facility& owner) {
    facility = &owner;
    col = gameObject().GetComponent<platform::BoxCollider>();
    if (col) {
        col->set_isTrigger(true);
    }
    for (const platform::Ref<FacilityBehindSubSystem>& sub : subSystems) {
        if (sub) {
            sub->facilityBehindSystem = this;
            sub->facility = &owner;
        }
    }
}

void FacilityBehindSystem::Start() {
    const auto* triggers = Azurel::TriggerManager::Existing();
    if (!cameraMove || !facility || !triggers) {
        return;
    }
    // The saved keys are the facility's name plus an ending, so a name X is looked up as X_Lv1,
    // X_Lv2 and X_Staff. Being in the map is enough; the stored value is not read.
    const std::string name = platform::Enum<FacilityKeys>::Name(facility->_FacilityKey);
    const auto& saved = triggers->_triggerSaveData._savetriggerdata;
    if (std::any_of(kPadEndings.begin(), kPadEndings.end(),
                    [&](const char* ending) { return saved.find(name + ending) != saved.end(); })) {
        OnClear();
    }
}

void FacilityBehindSystem::ColSizeUp() {
    const DB::BuildingData* record =
        facility && facility->_building ? facility->_building->_buildingData() : nullptr;
    if (levelColSizes.empty() || !col || !record) {
        return;
    }
    // A level the sizes do not list (the locked one among them) keeps the size it has.
    if (record->Level >= 0 && record->Level < static_cast<int>(levelColSizes.size())) {
        col->set_size(levelColSizes[static_cast<std::size_t>(record->Level)]);
    }
}

platform::Transform* FacilityBehindSystem::CurrentModel() const {
    if (!facility || !facility->_building) {
        return nullptr;
    }
    const DB::BuildingData* record = facility->_building->_buildingData();
    if (!record || record->Islocked()) {
        return nullptr;
    }
    if (facility->_FacilityKey == FacilityKeys::MainPlace) {
        return ChildAt(ChildAt(&facility->transform(), 2), 0);
    }
    // Level picks the child and ModelingIndex the grandchild: level 1 with index 2 is the third
    // child of the building's second child.
    return ChildAt(ChildAt(&facility->_building->transform(), record->Level), record->ModelingIndex);
}

void FacilityBehindSystem::OnClear() {
    // Cleared even when no model follows, so a locked facility ends with an empty list.
    meshes.clear();
    if (const platform::Transform* model = CurrentModel()) {
        Collect(*model);
    }
}

// Goes depth first, so a child's descendants are listed before the child; the renderer on `parent`
// itself is not looked at.
void FacilityBehindSystem::Collect(const platform::Transform& parent) {
    for (const platform::Transform* child : parent.children()) {
        if (child->childCount() > 0) {
            Collect(*child);
        }
        auto* renderer = child->gameObject().GetComponent<platform::MeshRenderer>();
        if (renderer && Fades(*renderer) &&
            std::find(meshes.begin(), meshes.end(), platform::Ref<platform::MeshRenderer>(renderer)) ==
                meshes.end()) {
            meshes.emplace_back(renderer);
        }
    }
}

// One material is enough, but it has to meet both conditions itself: a queue of exactly 3000 and a
// listed shader.
bool FacilityBehindSystem::Fades(const platform::MeshRenderer& renderer) const {
    const auto& materials = renderer.sharedMaterials();
    return std::any_of(materials.begin(), materials.end(), [this](const auto& material) {
        return material && material->renderQueue() == kTransparentQueue &&
               std::find(shaderName.begin(), shaderName.end(), material->shader()) != shaderName.end();
    });
}

void FacilityBehindSystem::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("cameraMove", cameraMove);
    visitor.Field("levelColSizes", levelColSizes);
    visitor.Field("subSystems", subSystems);
}

}  // namespace TALMERIX

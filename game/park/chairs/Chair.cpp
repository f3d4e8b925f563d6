/*
 * Lays pooled towels on a chair's towel points and keeps the building's dirty look in step with
 * them. CreateTrash takes a towel from the pool, dresses it in the facility's colour and adds it
 * to `towels`; GetTrash takes one out again, and ChairDirtyClear returns them all to the pool.
 * DirtyCheck derives the animation from whether `towels` is empty, so the list has to be changed
 * before it is called.
 */
#include "game/park/chairs/Chair.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

void Chair::Awake() {
    building = gameObject().GetComponent<Building>();
    // The map points at this chair's own vectors instead of copying them, so Dress sees their
    // current content, and the pointers hold just as long as this object stays where it is.
    towelMaterialsDic = {
        {TowelColor::Towel1, &towel1}, {TowelColor::Towel2, &towel2}, {TowelColor::Towel3, &towel3}};
}

void Chair::CreateTrash(platform::Vector3 /*_pos*/) {
    const std::size_t k = towels.size();
    // Every towel point holds a towel already: a further one would have nowhere to lie.
    if (k >= trashPoint.size() || !trashPoint[k]) {
        return;
    }
    if (const DB::BuildingData* record = building ? building->_buildingData() : nullptr) {
        // The clamp keeps the colour within the three keys of the map: an index of 5 gives Towel3
        // and -1 gives Towel1. Without a record the last colour stays.
        towelModel = static_cast<TowelColor>(std::clamp(record->ModelingIndex, 0, 2));
    }
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(towelkey);
    auto* towel = object ? ObjectPool::Instance().FindComponent<Trashes>(object) : nullptr;
    if (!towel) {
        return;
    }
    object->SetActive(true);
    object->transform().SetParent(trashPoint[k].Get(), false);
    object->transform().set_localPosition({});
    // This sets the world rotation, so the towel lies unturned however its point is rotated.
    object->transform().set_rotation(platform::Quaternion::identity());
    Sound::SoundManager::Instance()
        .PlaySFXOneShot(Sound::SFX::SE_TowelThrow, transform().position())
        .Forget();
    towel->set_trashType(TrashType::Trash);
    Dress(*towel);
    towel->ResetTrash(nullptr, this, nullptr);
    towel->Init();
    towel->ItemAllOff();
    const auto slot = static_cast<std::size_t>(TrashType::Trash);
    if (slot < towel->_meshRenderer.size() && towel->_meshRenderer[slot]) {
        towel->_meshRenderer[slot]->gameObject().SetActive(true);
    }
    towels.emplace_back(towel);
    DirtyCheck();
}

void Chair::Dress(Trashes& towel) const {
    const auto slot = static_cast<std::size_t>(TrashType::Trash);
    const auto set = towelMaterialsDic.find(towelModel);
    if (slot >= towel._meshRenderer.size() || !towel._meshRenderer[slot] || set == towelMaterialsDic.end()) {
        return;
    }
    platform::MeshRenderer& mesh = *towel._meshRenderer[slot];
    std::vector<std::shared_ptr<platform::Material>> materials = mesh.materials();
    // The shorter list sets the limit: with three materials on the mesh and two in the set, the
    // third keeps its own.
    for (std::size_t i = 0; i < materials.size() && i < set->second->size(); ++i) {
        materials[i] = platform::Material::InstanceOf((*set->second)[i]);
    }
    mesh.set_materials(std::move(materials));
}

void Chair::DirtyCheck() {
    if (building && building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(towels.empty() ? BuildingAnimState::Idle
                                                                  : BuildingAnimState::Dirty);
    }
}

void Chair::GetTrash(Trashes& towel) {
    Trashes::RemoveFrom(towels, towel);
    // While a towel is left the look stays dirty, so the animation needs a new state just for the
    // last one.
    if (towels.empty()) {
        DirtyCheck();
    }
}

void Chair::ChairDirtyClear() {
    if (building) {
        building->isDirty = false;
    }
    for (const platform::Ref<Trashes>& towel : towels) {
        if (towel) {
            ObjectPool::Instance().ReturnObjectToPool(&towel->gameObject());
        }
    }
    towels.clear();
}

void Chair::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_visitorAnimState", _visitorAnimState);
    visitor.Field("towel1", towel1);
    visitor.Field("towel2", towel2);
    visitor.Field("towel3", towel3);
    visitor.Field("towelkey", towelkey);
    visitor.Field("seatPoint", seatPoint);
    visitor.Field("seatLookAtPoint", seatLookAtPoint);
    visitor.Field("trashPoint", trashPoint);
}

}  // namespace TALMERIX

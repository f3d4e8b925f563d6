/*
 * Keeps one list of looks per stage and shows a single random look of the selected stage on
 * demand. Awake must have run before Init, because Init reads only the map and the flat list that
 * Awake builds from the serialized lists.
 */
#include "game/park/shops/GoodsRandomSelector.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Random.h"

void GoodsRandomSelector::Awake() {
    meshFilters.clear();
    allMeshFilters.clear();
    for (std::size_t i = 0; i < stageMeshFilters.size(); ++i) {
        // The list's index is cast to the stage, so the array order has to match the enum's
        // values.
        meshFilters[static_cast<Enums::Stage>(i)] = stageMeshFilters[i];
        allMeshFilters.insert(allMeshFilters.end(), stageMeshFilters[i].begin(), stageMeshFilters[i].end());
    }
}

void GoodsRandomSelector::Init() {
    for (const platform::Ref<platform::MeshFilter>& look : allMeshFilters) {
        if (look) {
            look->gameObject().SetActive(false);
        }
    }
    // With no list or an empty one for the stage, the souvenir is left without a visible look.
    const auto found = meshFilters.find(TALMERIX::DB::DataManager::user.SelectedStage);
    if (found == meshFilters.end() || found->second.empty()) {
        return;
    }
    const Looks& looks = found->second;
    const auto pick = platform::Random::Shared().Range(0, static_cast<int>(looks.size()));
    if (const platform::Ref<platform::MeshFilter>& look = looks[static_cast<std::size_t>(pick)]) {
        look->gameObject().SetActive(true);
    }
}

void GoodsRandomSelector::Serialize(platform::FieldVisitor& visitor) {
    static constexpr std::array<const char*, 7> kFields = {
        "stage1_meshFilter", "stage2_meshFilter", "stage3_meshFilter", "stage4_meshFilter",
        "stage5_meshFilter", "stage6_meshFilter", "stage7_meshFilter"};
    // Name and list share the index: stage3_meshFilter fills entry 2.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        visitor.Field(kFields[i], stageMeshFilters[i]);
    }
}

#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/MeshFilter.h"

// Picks a souvenir's look for the stage being played.
class GoodsRandomSelector : public platform::Behaviour {
public:
    using Looks = std::vector<platform::Ref<platform::MeshFilter>>;

    // The looks of each stage, Stage1 to Stage7; each holds at least one.
    std::array<Looks, 7> stageMeshFilters;
    // The looks by stage, built when the component is created.
    std::map<Enums::Stage, Looks> meshFilters;
    // Every look of every stage.
    Looks allMeshFilters;

    void Awake() override;
    // Hides every look, then shows one of the selected stage's, chosen at random.
    void Init();

    void Serialize(platform::FieldVisitor& visitor) override;
};

#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Ads {

// The stage's registry of rewarded-pickup spots: the free ones, those of the first area to begin with.
class RVCreatePoint : public platform::Behaviour {
public:
    // The spots of the first area.
    std::vector<platform::Ref<platform::GameObject>> area0Points;
    // The free spots.
    std::vector<platform::Ref<platform::GameObject>> rvItemPoints;

    // Registers with the trigger manager and frees the first area's spots.
    void Awake() override;
    // Takes a uniformly drawn spot out of the free list; the list must not be empty.
    platform::GameObject* GetRandomPoint();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Ads

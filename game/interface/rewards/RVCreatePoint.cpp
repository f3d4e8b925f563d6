/*
 * Hands out pickup spots at random, removing each from the free list so that it is not drawn
 * again.
 */
#include "game/interface/rewards/RVCreatePoint.h"

#include "game/park/TriggerManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Ads {

void RVCreatePoint::Awake() {
    Azurel::TriggerManager::Instance().RVCreatePoint = this;
    // A copy, so drawing spots leaves the serialized list whole.
    rvItemPoints = area0Points;
}

platform::GameObject* RVCreatePoint::GetRandomPoint() {
    // The upper bound has to be exclusive: three spots give an index from 0 to 2.
    const int index = platform::Random::Shared().Range(0, static_cast<int>(rvItemPoints.size()));
    platform::GameObject* spot = rvItemPoints[static_cast<std::size_t>(index)].Get();
    rvItemPoints.erase(rvItemPoints.begin() + index);
    return spot;
}

void RVCreatePoint::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("area0Points", area0Points);
}

}  // namespace TALMERIX::Ads

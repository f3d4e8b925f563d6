#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/vocabulary/RVItemType.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

class ObjectRVTimer;

namespace TALMERIX::Ads {

// The stage's free spawn points of rewarded pickups (the first area's and every open area's) and its
// object timers by kind.
class RVCreatePoint : public platform::Behaviour {
public:
    // The free spawn points, in the order they became free.
    std::vector<platform::Ref<platform::GameObject>> rvItemPoints;
    // The spawn points of the first area and of the three areas that open later.
    std::vector<platform::Ref<platform::GameObject>> area0Points;
    std::vector<platform::Ref<platform::GameObject>> area1Points;
    std::vector<platform::Ref<platform::GameObject>> area2Points;
    std::vector<platform::Ref<platform::GameObject>> area3Points;
    // The object timers of this object, each entered by its own creation step.
    std::map<RVItemType, platform::Ref<ObjectRVTimer>> timers;

    // Takes the free point nearest the avatar (of equal distances the earlier) out of the free list, with
    // its index; none when no point is free.
    std::optional<std::pair<int, platform::GameObject*>> GetClosestPoint();
    // Takes a uniformly drawn free point out of the free list; none when no point is free.
    platform::GameObject* GetRandomPoint();
    // Adds the points of the area that `type` opens to the end of the free list.
    void UpdateRVPoints(Azurel::TriggerType type);
    // A taken point is free again: it goes to the end of the free list.
    void ReturnPoint(platform::GameObject* point);
    // The timer of `kind`, or none.
    ObjectRVTimer* Timer(RVItemType kind) const;

    // Registers with the trigger manager; the free list starts with the first area's points.
    void Awake() override;
    // Adds the points of every area the save has open.
    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Ads

#pragma once

#include <span>
#include <utility>
#include <vector>

#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX {

class AreaSet;

// The stage's registry of park areas; counts the open ones.
class AreaManager : public Singleton<AreaManager> {
public:
    // The scene's areas in registration order.
    std::vector<std::pair<Area, platform::Ref<AreaSet>>> _areaSetsDict;
    // How many areas are open.
    int lastArea = 0;
    // A camera tour is being handed over.
    bool isCamMoving = false;

    // Registers an area; an area registered twice keeps the first and logs.
    void Add(Area area, AreaSet& set);
    // The registered area, or none.
    AreaSet* Find(Area area) const;
    // The area of an area pad's trigger type.
    static Area AreaOf(Azurel::TriggerType triggerType);
    // The stage's star points reached the threshold of the area of `triggerType`.
    static bool IsOpen(Azurel::TriggerType triggerType);
    // Restores every area from the stage's progress, in registration order; run once the progress is loaded.
    void RestoreAreas();
    // A camera tour along `transforms`.
    void CamMove(std::span<platform::Transform* const> transforms);
};

}  // namespace TALMERIX

#pragma once

#include "game/data/vocabulary/Area.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX {

class AreaUnlockTrigger;

// One park area: what shows while it is closed, what shows once it is open, and its pay pad.
class AreaSet : public platform::Behaviour {
public:
    // Which area this is.
    TALMERIX::Area Area = TALMERIX::Area::None;
    // Where the camera goes when the area opens; may be empty.
    platform::Ref<platform::Transform> centerPos;
    // Shown while open, and while closed.
    platform::Ref<platform::GameObject> areaObj;
    platform::Ref<platform::GameObject> areaOffObj;
    // The area's pay pad.
    platform::Ref<AreaUnlockTrigger> areaTrigger;
    // True while the area is closed.
    bool isLock = true;

    // Registers the area.
    void Awake() override;
    // Opens the area when the stage's progress records it as bought, else closes it.
    void AreaCheck();
    // Opens (counting it) or closes the area.
    void AreaUnlock(bool unlock);
    // The stage's progress records the area as bought.
    bool IsAreaTriggerActive() const;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX

/*
 * Switches an area's two scene objects in opposition, so that one shows while the other is hidden.
 * Awake puts the area in AreaManager's list; AreaCheck later looks for the bought record in
 * TriggerManager's progress and passes the answer to AreaUnlock, which AreaUnlockTrigger also
 * calls when the pad is paid.
 */
#include "game/park/areas/AreaSet.h"

#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/areas/AreaUnlockTrigger.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

void AreaSet::Awake() {
    AreaManager::Instance().Add(Area, *this);
}

void AreaSet::AreaCheck() {
    // A bought area stays open whatever the points: what was paid for is kept.
    AreaUnlock(IsAreaTriggerActive());
}

void AreaSet::AreaUnlock(bool unlock) {
    if (unlock) {
        // Counts calls, not changes of state: opening an open area adds one again, and closing
        // takes nothing off.
        AreaManager::Instance().lastArea += 1;
    }
    isLock = !unlock;
    if (areaObj) {
        areaObj->SetActive(unlock);
    }
    if (areaOffObj) {
        areaOffObj->SetActive(!unlock);
    }
}

bool AreaSet::IsAreaTriggerActive() const {
    const auto& bought = Azurel::TriggerManager::Instance()._triggerSaveData._areatriggerdata;
    const auto found = bought.find(platform::Enum<TALMERIX::Area>::Name(Area));
    return found != bought.end() && found->second == "Unlock";
}

void AreaSet::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Area", Area);
    visitor.Field("centerPos", centerPos);
    visitor.Field("areaObj", areaObj);
    visitor.Field("areaOffObj", areaOffObj);
    visitor.Field("areaTrigger", areaTrigger);
}

}  // namespace TALMERIX

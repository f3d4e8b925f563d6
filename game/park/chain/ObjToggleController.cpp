/*
 * Sets an object's visibility from a pad's payment. Start applies OffOn at once if the facility's
 * record or the area's star points show the step as reached; otherwise it builds the pad's key and
 * listens, and ObjToggleControll applies OffOn on payment. The pads must be in TriggerManager's
 * map before Start runs.
 */
#include "game/park/chain/ObjToggleController.h"

#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/chain/TriggerKinds.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Azurel {

void ObjToggleController::Start() {
    std::string key;
    if (!TriggerKinds::IsArea(type)) {
        if (type == TriggerType::None) {
            // Passed treats the two types alike, but the key is built from the type's name, so
            // None has to become _Unlock to find the pad.
            type = TriggerType::_Unlock;
        }
        if (TriggerKinds::Passed(FacilityKey, type)) {
            gameObject().SetActive(OffOn);
            return;
        }
        key = platform::Enum<FacilityKeys>::Name(FacilityKey) + platform::Enum<TriggerType>::Name(type);
    } else {
        if (AreaManager::Instance().IsOpen(type)) {
            gameObject().SetActive(OffOn);
            return;
        }
        key = platform::Enum<TriggerType>::Name(type);
    }
    ::TALMERIX::Component::Trigger::MoneyTrigger* pad = TriggerManager::Instance().FindTrigger(key);
    if (!pad) {
        platform::Log::Warning(key + "이 존재하지 않음");
        // With no pad to listen to, an object meant to appear with an area is hidden, while a
        // facility's object keeps its current state.
        if (TriggerKinds::IsArea(type) && OffOn) {
            gameObject().SetActive(false);
        }
        return;
    }
    platform::Ref<ObjToggleController> toggle(this);
    pad->_triggeronFullFilled.push_back([toggle](const std::string& paid) {
        if (toggle) {
            toggle->ObjToggleControll(paid);
        }
    });
    // Until the payment, an object that is to appear stays hidden; one that is to vanish is left
    // as it is.
    if (OffOn) {
        gameObject().SetActive(false);
    }
}

void ObjToggleController::ObjToggleControll(const std::string& /*str*/) {
    gameObject().SetActive(OffOn);
}

void ObjToggleController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("FacilityKey", FacilityKey);
    visitor.Field("type", type);
    visitor.Field("OffOn", OffOn);
}

}  // namespace TALMERIX::Azurel

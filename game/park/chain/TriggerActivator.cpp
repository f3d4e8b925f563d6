/*
 * Switches the pads' game objects on and off from two of TriggerManager's maps: DisableAllTriggers
 * goes through the registered pads, TriggerOn through the saved progress entries, so pads that are
 * not armed are left as they are.
 */
#include "game/park/chain/TriggerActivator.h"

#include "game/park/TriggerManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

TriggerActivator::TriggerActivator(Azurel::TriggerManager& _triggerManager)
    : triggerManager_(&_triggerManager) {}

const std::map<std::string, platform::Ref<Component::Trigger::MoneyTrigger>>&
TriggerActivator::RefTriggerDict() const {
    return triggerManager_->_ref_triggerDict;
}

void TriggerActivator::DisableAllTriggers() {
    for (const auto& [key, pad] : RefTriggerDict()) {
        if (pad) {
            pad->gameObject().SetActive(false);
        }
    }
}

void TriggerActivator::TriggerOn(bool isOn) {
    for (const auto& [key, remaining] : triggerManager_->_triggerSaveData._savetriggerdata) {
        Component::Trigger::MoneyTrigger* pad = triggerManager_->FindTrigger(key);
        // An entry may name a pad the scene does not have; it is passed over.
        if (pad && key != "End") {
            pad->gameObject().SetActive(isOn);
        }
    }
}

}  // namespace TALMERIX

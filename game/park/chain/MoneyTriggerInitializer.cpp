/*
 * Links the table's rows into a chain of pads. For each row, ConfigTrigger finds the pad, restores
 * its received keys from the progress, hands it the row and adds a listener to each pad it needs.
 * Lookups go to the scene's pad map, so a row may need a pad that comes later in the table.
 */
#include "game/park/chain/MoneyTriggerInitializer.h"

#include "game/park/TriggerManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {

using Component::Trigger::MoneyTrigger;

MoneyTriggerInitializer::MoneyTriggerInitializer(Azurel::TriggerManager& _triggerManager)
    : triggerManager_(&_triggerManager) {}

void MoneyTriggerInitializer::Process(const std::string& key, const DB::TriggerInfoData& data) {
    ConfigTrigger(triggerManager_->_triggerSaveData, key, data);
}

void MoneyTriggerInitializer::ConfigTrigger(const TriggerSaveData& triggerSaveData, const std::string& key,
                                            const DB::TriggerInfoData& triggerInfoData) {
    MoneyTrigger* pad = triggerManager_->FindTrigger(key);
    if (!pad) {
        platform::Log::Error("[TriggerManager] the table row \"" + key +
                             "\" has no pad in the scene; it is left out of the chain");
        return;
    }
    if (const auto received = triggerSaveData._remainingtriggerkeydata.find(key);
        received != triggerSaveData._remainingtriggerkeydata.end()) {
        pad->_currentkeys = {received->second.begin(), received->second.end()};
    }
    SetupTrigger(key, triggerInfoData);
    Subscribe(key, triggerInfoData);
}

void MoneyTriggerInitializer::SetupTrigger(const std::string& key, const DB::TriggerInfoData& info) {
    // The end marker takes no price, yet Subscribe still links it to the pads it needs. The lookup
    // is used unchecked because ConfigTrigger has already found the pad.
    if (key != "End") {
        triggerManager_->FindTrigger(key)->SetMoneyTrigger(info);
    }
}

// Listeners are added, not replaced, so a second run in the same load would deliver each payment
// twice.
void MoneyTriggerInitializer::Subscribe(const std::string& key, const DB::TriggerInfoData& info) {
    MoneyTrigger* pad = triggerManager_->FindTrigger(key);
    for (const std::string& needed : info.needkey) {
        MoneyTrigger* before = triggerManager_->FindTrigger(needed);
        if (!before) {
            platform::Log::Error("[TriggerManager] \"" + key + "\" needs \"" + needed +
                                 "\", which has no pad in the scene; it can never be armed");
            continue;
        }
        // The full list is stored once one needed pad is found, missing ones included: with two
        // needed keys and one pad missing, only one can arrive and the pad stays short.
        pad->_needkeys = info.needkey;
        platform::Ref<MoneyTrigger> waiting(pad);
        before->_triggeronFullFilled.push_back([waiting](const std::string& paid) {
            if (waiting) {
                waiting->TriggerOnFullFilledEvent(paid);
            }
        });
    }
}

}  // namespace TALMERIX

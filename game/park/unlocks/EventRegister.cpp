/*
 * Connects a reaction to the payment of a pad, or runs it at once when that step is already
 * passed; Subscribe stores the manager before SubscribeProcess because BindTo looks pads up
 * through it.
 */
#include "game/park/unlocks/EventRegister.h"

#include "game/park/TriggerManager.h"
#include "game/park/chain/TriggerKinds.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

void EventRegister::Subscribe(Azurel::TriggerManager& manager) {
    triggerManager = &manager;
    SubscribeProcess();
}

bool EventRegister::Bind(FacilityKeys facility, Azurel::TriggerType type,
                         const std::function<void()>& reaction, bool required) const {
    if (Azurel::TriggerKinds::Passed(facility, type)) {
        reaction();
        return true;
    }
    // The pad's key is the two enum names joined, as in "Roller02_Unlock".
    const std::string key =
        platform::Enum<FacilityKeys>::Name(facility) + platform::Enum<Azurel::TriggerType>::Name(type);
    if (BindTo(key, reaction) || !required) {
        return true;
    }
    platform::Log::Error("[EventSubscriber] the scene has no pad \"" + key +
                         "\" to bind to; this feature stays off");
    return false;
}

bool EventRegister::BindTo(const std::string& key, const std::function<void()>& reaction) const {
    Component::Trigger::MoneyTrigger* pad = triggerManager ? triggerManager->FindTrigger(key) : nullptr;
    if (!pad) {
        return false;
    }
    // The reaction is copied into the pad's list and can run after this subscriber is destroyed,
    // so it must not capture the subscriber itself.
    pad->_triggeronFullFilled.push_back([reaction](const std::string&) { reaction(); });
    return true;
}

}  // namespace TALMERIX

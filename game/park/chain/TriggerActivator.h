#pragma once

#include <map>
#include <string>

#include "platform/core/objects/Ref.h"

namespace TALMERIX::Azurel {
class TriggerManager;
}
namespace TALMERIX::Component::Trigger {
class MoneyTrigger;
}

namespace TALMERIX {

// Shows and hides the stage's pads.
class TriggerActivator {
public:
    explicit TriggerActivator(Azurel::TriggerManager& _triggerManager);

    // Hides every registered pad.
    void DisableAllTriggers();
    // Shows or hides every armed pad; the end marker stays hidden.
    void TriggerOn(bool isOn);
    // The manager's pad map.
    const std::map<std::string, platform::Ref<Component::Trigger::MoneyTrigger>>& RefTriggerDict() const;

private:
    Azurel::TriggerManager* triggerManager_;
};

}  // namespace TALMERIX

#pragma once

#include <functional>
#include <string>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"

namespace TALMERIX::Azurel {
class TriggerManager;
}

namespace TALMERIX {

// A one-shot subscriber run at a stage load: it ties a feature of the game to one pay pad of the chain.
class EventRegister {
public:
    // The stage's trigger manager.
    Azurel::TriggerManager* triggerManager = nullptr;

    virtual ~EventRegister() = default;

    // Keeps the manager and binds.
    void Subscribe(Azurel::TriggerManager& manager);

protected:
    virtual void SubscribeProcess() = 0;

    // Runs `reaction` now when `facility` is built, else when the `type` pad of `facility` is paid; without
    // that pad nothing is bound, which a `required` pad logs as an error. False only for a missing
    // required pad.
    bool Bind(FacilityKeys facility, Azurel::TriggerType type, const std::function<void()>& reaction,
              bool required = false) const;
    // Runs `reaction` when the pad of `key` is paid; false when the scene has no such pad.
    bool BindTo(const std::string& key, const std::function<void()>& reaction) const;
};

}  // namespace TALMERIX

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/saves/TriggerSaveData.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/park/FirstTriggerInitializer.h"
#include "game/park/TriggerDataHandler.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX {
class TriggerActivator;
class EventSubscriberManager;
}  // namespace TALMERIX
namespace TALMERIX::Component::Trigger {
class MoneyTrigger;
}
namespace TALMERIX::Ads {
class RVCreatePoint;
}

namespace TALMERIX::Azurel {

class LockTrigger;

// The stage's owner of the pay-pad chain and its saved progress: which pads are armed with what remains
// to pay, which needed keys each waiting pad has received and which areas are open.
class TriggerManager : public Singleton<TriggerManager> {
public:
    using MoneyTrigger = ::TALMERIX::Component::Trigger::MoneyTrigger;

    // The stage's progress, loaded when the scene has loaded.
    TriggerSaveData _triggerSaveData;
    // The scene's pads by key; each registers itself when it is created.
    std::map<std::string, platform::Ref<MoneyTrigger>> _ref_triggerDict;
    // The scene's level gates, in registration order.
    std::vector<platform::Ref<LockTrigger>> lockTriggers;
    // Shows and hides the pads.
    std::unique_ptr<TriggerActivator> Activator;
    // Reads and writes the progress file.
    TriggerDataHandler Handler;
    // The unlock event subscribers, from the scene load to the scene start.
    std::unique_ptr<EventSubscriberManager> _eventSubscriber;
    // The stage's registry of free rewarded-pickup spots; it registers itself when it is created.
    platform::Ref<Ads::RVCreatePoint> RVCreatePoint;

    TriggerManager();
    ~TriggerManager() override;

    // The scene has loaded: the furthest stage is brought up to the selected one, the progress is loaded,
    // the pads are configured and the progress is written.
    void SceneAwake();
    // The park becomes playable: the armed pads show.
    void SceneStart();
    // Registers a pad; a later pad with the same key replaces the earlier.
    void TriggerDict_Add(const std::string& key, MoneyTrigger& trigger);
    // The registered pad of `key`, or none.
    MoneyTrigger* FindTrigger(const std::string& key) const;
    // Writes the progress file.
    void SaveTriggerData();
    // Shows or hides every armed pad.
    void TriggerOn(bool isActive);
    // Runs every level gate's opening check, in registration order.
    void LockTrigger_Check();
    // Before a stage change: every pad's listeners and the pad map are dropped.
    platform::Task<void> TriggerAllStop();
    // The largest price in play.
    int GetBiggerstCost() const;
    // Hands a newly armed pad to the director, which shows it; the end marker is never shown.
    void ShowArmed(MoneyTrigger& trigger) const;
    // The selected stage's trigger table, in table order.
    static const FirstTriggerInitializer::TriggerTable& TriggerSettingDic();

private:
    // Whether the progress file was there when the stage loaded.
    bool fileFound_ = false;

    void LoadTriggerData();
    void ConfigureTriggers();
    void StartTriggerProduction();
    // Logs the keys no row needs: such a pad, once paid, would have nobody to arm after it.
    void CheckNeededKeys() const;
};

}  // namespace TALMERIX::Azurel

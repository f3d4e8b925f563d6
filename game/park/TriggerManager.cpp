/*
 * Runs a stage's money pads from loading to shutdown. SceneAwake reads the saved progress,
 * configures the pads from it and saves the result; SceneStart then shows the armed pads with
 * their remaining prices. Pads are found by key in _ref_triggerDict, which TriggerDict_Add fills,
 * while _triggerSaveData holds what is armed. SceneStart relies on SceneAwake having run, as it
 * works on the loaded progress.
 */
#include "game/park/TriggerManager.h"

#include <algorithm>
#include <set>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/ProductionManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/areas/AreaSet.h"
#include "game/park/areas/AreaUnlockTrigger.h"
#include "game/park/chain/LockTrigger.h"
#include "game/park/chain/TriggerActivator.h"
#include "game/park/chain/TriggerConfigurator.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/unlocks/EventSubscriberManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Azurel {

using DB::DataManager;

namespace {
// A table row that is no ordinary pad: it is left out when pads are shown and when unneeded keys
// are reported.
constexpr const char* kEndKey = "End";
}  // namespace

TriggerManager::TriggerManager() = default;
// Defined here, where the helper types are complete, as std::unique_ptr requires in order to
// delete them.
TriggerManager::~TriggerManager() = default;

void TriggerManager::SceneAwake() {
    // Progress only rises: selecting stage 3 with progress 2 stores 3, while going back to stage 1
    // changes nothing.
    if (DataManager::user.progressStage < DataManager::user.SelectedStage) {
        DataManager::user.progressStage = DataManager::user.SelectedStage;
        DataManager::SaveUser_Data(false);
    }
    Activator = std::make_unique<TriggerActivator>(*this);
    _eventSubscriber = std::make_unique<EventSubscriberManager>(*this);
    // Loading must come before configuring, which judges from the loaded record and the file flag
    // whether the stage is new.
    LoadTriggerData();
    ConfigureTriggers();
    _eventSubscriber->Subscribe();
}

void TriggerManager::SceneStart() {
    StartTriggerProduction();
    if (_eventSubscriber) {
        _eventSubscriber->AfterGameStartInitialize();
        _eventSubscriber->Subscribe();
        _eventSubscriber->Dispose();
    }
    // The subscriber is needed only up to this point; the test above lets a repeated start pass
    // without it.
    _eventSubscriber.reset();
}

void TriggerManager::TriggerDict_Add(const std::string& key, MoneyTrigger& trigger) {
    // A key added twice keeps the later pad.
    _ref_triggerDict[key] = &trigger;
}

TriggerManager::MoneyTrigger* TriggerManager::FindTrigger(const std::string& key) const {
    const auto found = _ref_triggerDict.find(key);
    return found == _ref_triggerDict.end() ? nullptr : found->second.Get();
}

void TriggerManager::SaveTriggerData() {
    Handler.SaveTriggerData(_triggerSaveData);
}

const FirstTriggerInitializer::TriggerTable& TriggerManager::TriggerSettingDic() {
    return GameInfo::StageSettingInfo[DataManager::user.SelectedStage].TriggerInfo;
}

void TriggerManager::LoadTriggerData() {
    _triggerSaveData = Handler.LoadTriggerData(fileFound_);
    // The scene's start steps ran before the progress was read: the areas restore now.
    if (AreaManager* areas = AreaManager::Existing()) {
        areas->RestoreAreas();
    }
}

void TriggerManager::ConfigureTriggers() {
    CheckNeededKeys();
    TriggerConfigurator(*this).StartConfiguration(
        FirstTriggerInitializer::IsNewStage(_triggerSaveData, fileFound_));
    // Saved at once, so whatever configuration changed in the progress is stored before play
    // begins.
    SaveTriggerData();
}

void TriggerManager::CheckNeededKeys() const {
    std::set<std::string> needed;
    for (const auto& [key, row] : TriggerSettingDic()) {
        // All needed keys are gathered first, because a row may be needed by one that stands
        // before it. If B needs A and nothing needs B, only B is reported.
        needed.insert(row.needkey.begin(), row.needkey.end());
    }
    for (const auto& [key, row] : TriggerSettingDic()) {
        if (key != kEndKey && !needed.contains(key)) {
            platform::Log::Warning("[TriggerManager] no row needs \"" + key + "\": paying it arms nothing");
        }
    }
}

void TriggerManager::StartTriggerProduction() {
    ProductionManager& director = ProductionManager::Instance();
    director.OrderCheck();
    // A copy, so that code run by activating a pad may change the saved progress without upsetting
    // this loop.
    const auto armed = _triggerSaveData._savetriggerdata;
    for (const auto& [key, remaining] : armed) {
        MoneyTrigger* pad = FindTrigger(key);
        if (!pad || key == kEndKey) {
            continue;
        }
        pad->gameObject().SetActive(true);
        // Set after activation, so the saved remainder replaces any price the pad gave itself on
        // becoming active.
        pad->_currentprise = remaining;
        pad->SaveDataSetCost();
        if (key == KeyStore::START_TRIGGER_KEY) {
            // The first pad gets a celebration when paid instead of a camera or arrow showing. The
            // director is looked up when the handler fires, as it may be gone by then.
            pad->_triggeronFullFilled.push_back([](const std::string&) {
                if (ProductionManager* celebration = ProductionManager::Existing()) {
                    celebration->DancingStart().Forget();
                }
            });
        } else if (pad->isCamMove || pad->isOnlyArrow) {
            ShowArmed(*pad);
        }
    }
}

void TriggerManager::ShowArmed(MoneyTrigger& trigger) const {
    if (trigger._triggerKey == kEndKey) {
        return;
    }
    platform::Ref<MoneyTrigger> pad(&trigger);
    // The callback holds a Ref and tests it, since the pad may be destroyed before the production
    // runs it. A null transform is passed when the pad wants no camera move.
    ProductionManager::Instance().Production_EventStart(
        [pad] {
            if (pad) {
                pad->gameObject().SetActive(true);
            }
        },
        trigger.isCamMove ? &trigger.transform() : nullptr, trigger.isOnlyArrow);
}

void TriggerManager::TriggerOn(bool isActive) {
    if (Activator) {
        Activator->TriggerOn(isActive);
    }
}

void TriggerManager::LockTrigger_Check() {
    // Works on a copy, so a gate may leave the list while it is being unlocked.
    const auto gates = lockTriggers;
    for (const auto& gate : gates) {
        if (gate) {
            gate->LockOff();
        }
    }
}

platform::Task<void> TriggerManager::TriggerAllStop() {
    for (const auto& [key, pad] : _ref_triggerDict) {
        if (pad) {
            // Handlers are dropped before the dictionary is emptied, because afterwards the pads
            // can no longer be reached by key.
            pad->_triggeronFullFilled.clear();
        }
    }
    _ref_triggerDict.clear();
    co_await platform::Tasks::NextFrame();
}

// Takes the highest full price among the next area's pad and the armed rows; 0 when none applies.
int TriggerManager::GetBiggerstCost() const {
    int biggest = 0;
    if (const AreaManager* areas = AreaManager::Existing()) {
        // With lastArea 2 this is trigger type 11. Its price counts only if that area exists, has
        // a pad and is open.
        const auto next = static_cast<TriggerType>(areas->lastArea + 9);
        const AreaSet* area = areas->Find(AreaManager::AreaOf(next));
        if (area && area->areaTrigger && AreaManager::IsOpen(next)) {
            biggest = area->areaTrigger->_prise;
        }
    }
    const auto& stage = GameInfo::StageSettingInfo[DataManager::user.SelectedStage];
    for (const auto& [key, remaining] : _triggerSaveData._savetriggerdata) {
        const DB::TriggerInfoData* row = stage.FindTrigger(key);
        if (!row) {
            continue;
        }
        // Uses the table's cost, not the remainder: a pad of 500 with 20 left to pay still counts
        // as 500.
        biggest = std::max(biggest, row->cost);
        if (key == kEndKey) {
            // For the end row, the pads it needs count too, if they give experience: of two priced
            // 300 and 800, with only the first giving any, 300 is considered.
            for (const std::string& needed : row->needkey) {
                const MoneyTrigger* pad = FindTrigger(needed);
                if (pad && pad->_getexp > 0) {
                    biggest = std::max(biggest, pad->_prise);
                }
            }
            break;
        }
    }
    return biggest;
}

}  // namespace TALMERIX::Azurel

/*
 * Holds an area pad back behind a level sign and arms it when the stage level allows. Awake puts
 * the gate in TriggerManager's list; LockTriggerStart then hides the gate if its work is done, or
 * makes it listen to the pads its own pad needs. LockOff(str) counts those payments and the last
 * one runs LockOff(), which shows the pad, enters its price in the shared progress and saves.
 */
#include "game/park/chain/LockTrigger.h"

#include <array>
#include <ranges>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/areas/AreaSet.h"
#include "game/park/areas/AreaUnlockTrigger.h"
#include "game/park/chain/TriggerKinds.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Azurel {

void LockTrigger::Awake() {
    TriggerManager::Instance().lockTriggers.emplace_back(this);
}

void LockTrigger::Start() {
    if (textHead) {
        textHead->set_text(std::to_string(_unlocklevel));
    }
}

void LockTrigger::Hide() {
    active = false;
    gameObject().SetActive(false);
}

void LockTrigger::LockTriggerStart() {
    TriggerManager& manager = TriggerManager::Instance();
    if (TriggerKinds::IsArea(_triggerType)) {
        // At its level the gate hides whatever the opening check decides, because the check
        // returns early, without hiding it, when the area is already bought or armed.
        if (DB::DataManager::user.StageLevel() >= _unlocklevel) {
            LockOff();
            Hide();
            return;
        }
    } else if (_triggerType == TriggerType::None) {
        return;
    } else if (FacilityDone()) {
        Hide();
        return;
    }
    const std::string facilityKey =
        platform::Enum<FacilityKeys>::Name(_facilityKey) + platform::Enum<TriggerType>::Name(_triggerType);
    for (const auto& [key, remaining] : manager._triggerSaveData._savetriggerdata) {
        if (key.find(facilityKey) != std::string::npos) {
            Hide();
        }
    }
    if (!active) {
        return;
    }
    const std::string name = platform::Enum<TriggerType>::Name(_triggerType);
    const DB::TriggerInfoData* row =
        GameInfo::StageSettingInfo[DB::DataManager::user.SelectedStage].FindTrigger(name);
    ::TALMERIX::Component::Trigger::MoneyTrigger* pad = manager.FindTrigger(name);
    if (!row || !pad || pad->_needkeys.empty()) {
        return;
    }
    // Keys received before this load count from the start: with 1 of 3 needed keys received, two
    // more payments reach 3 and run the opening check. MoneyTriggerInitializer must have filled
    // both lists by now.
    _checksnum = static_cast<int>(pad->_currentkeys.size());
    _nextkeysnum = static_cast<int>(pad->_needkeys.size());
    platform::Ref<LockTrigger> gate(this);
    for (const std::string& needed : row->needkey) {
        if (::TALMERIX::Component::Trigger::MoneyTrigger* before = manager.FindTrigger(needed)) {
            before->_triggeronFullFilled.push_back([gate](const std::string& paid) {
                if (gate) {
                    gate->LockOff(paid);
                }
            });
        }
    }
}

bool LockTrigger::FacilityDone() const {
    return TriggerKinds::Passed(_facilityKey, _triggerType);
}

void LockTrigger::LockOff(const std::string& /*str*/) {
    _checksnum += 1;
    if (_checksnum >= _nextkeysnum) {
        LockOff();
    }
}

void LockTrigger::LockOff() {
    TriggerManager& manager = TriggerManager::Instance();
    TriggerSaveData& progress = manager._triggerSaveData;
    const std::string name = platform::Enum<TriggerType>::Name(_triggerType);
    const auto open = progress._areatriggerdata.find(name);
    // AreaUnlockTrigger records a bought area under its Area name, while this looks it up by the
    // trigger type's name, so the two enums must spell an area alike.
    if ((open != progress._areatriggerdata.end() && open->second == "Unlock") ||
        progress._savetriggerdata.count(name) > 0) {
        return;
    }
    // The level is tested here too, because the last needed key may be paid below it; the gate
    // then stays until a later check.
    if (DB::DataManager::user.StageLevel() < _unlocklevel || !TriggerKinds::IsArea(_triggerType)) {
        return;
    }
    AreaManager& areas = AreaManager::Instance();
    AreaSet* area = areas.Find(AreaManager::AreaOf(_triggerType));
    if (!area || !area->areaTrigger) {
        return;
    }
    ProductionManager::Instance().TutorialArrow(&area->areaTrigger->transform());
    platform::GameObject& pad = area->areaTrigger->gameObject();
    // A pad that already shows is taken as handled, so the pads must be hidden before the gates
    // are set up, or this would stop the arming.
    if (pad.activeSelf()) {
        return;
    }
    pad.SetActive(true);
    Hide();
    if (_viewPoint) {
        const std::array<platform::Transform*, 1> points{_viewPoint.Get()};
        areas.CamMove(points);
    }
    const DB::TriggerInfoData* row =
        GameInfo::StageSettingInfo[DB::DataManager::user.SelectedStage].FindTrigger(name);
    // The entry arms the pad with its full price outstanding: a cost of 500 is stored as 500 still
    // to pay. TriggerActivator::TriggerOn shows pads by these entries.
    if (progress._savetriggerdata.count(name) == 0 && row) {
        progress._savetriggerdata[name] = row->cost;
    }
    manager.SaveTriggerData();
}

void LockTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_facilityKey", _facilityKey);
    visitor.Field("_triggerType", _triggerType);
    visitor.Field("_unlocklevel", _unlocklevel);
    visitor.Field("_viewPoint", _viewPoint);
    visitor.Field("textHead", textHead);
}

}  // namespace TALMERIX::Azurel

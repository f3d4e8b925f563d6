/*
 * Gives a pay pad its key and carries it through the chain of pads. Awake finds the owner by kind,
 * builds the key from it, registers the pad and creates `_moneyAnimation`, which receives the
 * prices and the avatar's contacts; the price setters therefore need Awake to have run.
 * TellListeners passes the key on when the work is done, and TriggerOnFullFilledEvent collects
 * such keys until this pad can be armed. Both update the manager's `_triggerSaveData` and save it.
 */
#include "game/park/pads/MoneyTrigger.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/data/funnel/FunnelEvent.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaSet.h"
#include "game/park/chain/TriggerKinds.h"
#include "game/park/facilities/Facility.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::Trigger {

namespace {
using Azurel::TriggerKinds;
// Passes a missing transform on as a null component, so a pad without the expected parent ends up
// without an owner.
template <typename T>
T* ComponentOf(platform::Transform* transform) {
    return transform ? transform->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

MoneyTrigger::MoneyTrigger() = default;
MoneyTrigger::~MoneyTrigger() = default;

// Reads the owners that Awake has set; a worker or facility type without its owner falls through
// to no key. A Repair slot whose `workCount` has the value 0 gives "Repair01Worker_Unlock" for the
// unlock pad.
std::optional<std::string> MoneyTrigger::KeyOf(Azurel::TriggerType type) const {
    const std::string typeName = platform::Enum<Azurel::TriggerType>::Name(type);
    if (TriggerKinds::IsWorker(type) && _workerSet) {
        return platform::Enum<Enums::WorkType>::Name(_workerSet->workType) + "0" +
               std::to_string(static_cast<int>(_workerSet->workCount) + 1) + typeName;
    }
    // The type name alone makes the key, so two area pads of the same type would share one.
    if (TriggerKinds::IsArea(type)) {
        return typeName;
    }
    if (type == Azurel::TriggerType::End) {
        return std::string("End");
    }
    if (TriggerKinds::IsFacility(type) && _facility) {
        return platform::Enum<FacilityKeys>::Name(_facility->_FacilityKey) + typeName;
    }
    return std::nullopt;
}

void MoneyTrigger::Awake() {
    // The owner has to be found before KeyOf is called, because worker and facility keys contain
    // its names.
    platform::Transform* parent = transform().parent();
    if (TriggerKinds::IsWorker(TriggerType)) {
        _workerSet = ComponentOf<Worker::WorkerSet>(parent);
    } else if (TriggerKinds::IsArea(TriggerType)) {
        _areaSet = ComponentOf<AreaSet>(parent);
    } else if (TriggerKinds::IsFacility(TriggerType)) {
        _facility = ComponentOf<GameObjects::Buildings::Facility>(parent ? parent->parent() : nullptr);
    }
    // A pad without a key is logged and left out of the dictionary, but the rest of the set-up
    // still runs with `_triggerKey` empty.
    if (const std::optional<std::string> key = KeyOf(TriggerType)) {
        _triggerKey = *key;
        Azurel::TriggerManager::Instance().TriggerDict_Add(_triggerKey, *this);
    } else {
        platform::Log::Error("MoneyTrigger: the pad " + gameObject().name() + " of type " +
                             std::to_string(static_cast<int>(TriggerType)) +
                             " has no owner or kind to make its key of; it is not registered");
    }
    if (TriggerKinds::IsWorker(TriggerType) && _workerSet) {
        const std::string work = platform::Enum<Enums::WorkType>::Name(_workerSet->workType);
        // The sprite name leaves out the slot number that the key contains, so slots of one work
        // type share their pictures.
        SetPicture(work +
                   (TriggerType == Azurel::TriggerType::Worker_Unlock ? "Worker_Unlock" : "Worker_Upgrade"));
    } else if (TriggerKinds::IsFacility(TriggerType) && _facility) {
        const std::string facility = platform::Enum<FacilityKeys>::Name(_facility->_FacilityKey);
        // Facility types other than `_Staff` and `_Unlock` take the upgrade picture.
        SetPicture(facility + (TriggerType == Azurel::TriggerType::_Staff    ? "_Staff"
                               : TriggerType == Azurel::TriggerType::_Unlock ? "_Unlock"
                                                                             : "_Upgrade"));
    }
    // Created after the key is settled, because the key is copied to it just below. The gauge and
    // text go over as plain pointers to objects the pad refers to.
    _moneyAnimation = std::make_unique<GameObjects::WUI::TriggerMoneyAnimation>(
        *this, _greenGaugeImage.Get(), gameObject().GetComponent<platform::BoxCollider>(), _currentprise,
        _text.Get());
    _moneyAnimation->_triggerkey = _triggerKey;
    if (_MoneyIcon) {
        _MoneyIcon->set_sprite(ResourcesPoolingManager::Instance().GetSprite("Icon_CostMoney"));
    }
}

void MoneyTrigger::SetPicture(const std::string& sprite) {
    if (_TriggerImage) {
        _TriggerImage->set_sprite(ResourcesPoolingManager::Instance().GetSprite(sprite));
    }
}

void MoneyTrigger::OnEnable() {
    // The drain exists only after Awake; enabling the pad earlier does nothing.
    if (_moneyAnimation) {
        _moneyAnimation->Appear();
    }
}

void MoneyTrigger::OnTriggerEnter(platform::Collider& other) {
    if (_moneyAnimation && Players::Player::IsPlayer(other.gameObject())) {
        _moneyAnimation->Enter();
    }
}

void MoneyTrigger::OnTriggerStay(platform::Collider& other) {
    if (_moneyAnimation && Players::Player::IsPlayer(other.gameObject())) {
        const UIJoystick* stick = UIJoystick::Existing();
        // Without a joystick the avatar counts as not being steered, so the drain receives false.
        _moneyAnimation->Stay(platform::Time::deltaTime(), stick && stick->isDragging);
    }
}

void MoneyTrigger::OnTriggerExit(platform::Collider& other) {
    if (_moneyAnimation && Players::Player::IsPlayer(other.gameObject())) {
        _moneyAnimation->Exit();
    }
}

// Puts the full price on the drain, so a saved remainder has to be applied afterwards through
// SaveDataSetCost: with 40 left of 100, the reverse order would show 100 again.
void MoneyTrigger::SetMoneyTrigger(const DB::TriggerInfoData& info) {
    _prise = info.cost;
    _getexp = info.exp;
    SetCost();
    isCamMove = info.isCamMove;
    isOnlyArrow = info.isOnlyArrow;
    if (isCamMove) {
        CamPos = &transform();
    }
}

void MoneyTrigger::SetCost() {
    _moneyAnimation->SetCost(_prise);
}

void MoneyTrigger::SaveDataSetCost() {
    _moneyAnimation->SaveDataSetCost(_currentprise, _prise);
}

void MoneyTrigger::TriggerOnFullFilledEvent(const std::string& _getvalue) {
    Azurel::TriggerManager& manager = Azurel::TriggerManager::Instance();
    TriggerSaveData& progress = manager._triggerSaveData;
    // The set ignores a key reported twice. Only the sizes are compared, so `_needkeys` must hold
    // no duplicates and reports must come from needed pads. With two needed keys, the first report
    // gives 1 < 2 and is recorded as progress; the second arms the pad.
    _currentkeys.insert(_getvalue);
    if (_currentkeys.size() < _needkeys.size()) {
        progress._remainingtriggerkeydata[_triggerKey].push_back(_getvalue);
    } else {
        // An entry already there may hold a partly paid price, so the full price is written only
        // when there is none.
        if (progress._savetriggerdata.count(_triggerKey) == 0) {
            progress._savetriggerdata[_triggerKey] = _prise;
        }
        progress._remainingtriggerkeydata.erase(_triggerKey);
        manager.ShowArmed(*this);
    }
    // The reporting pad's entry goes only after this pad's progress is recorded, and one save
    // covers both, so the saved chain keeps its link from one pad to the next.
    progress._savetriggerdata.erase(_getvalue);
    manager.SaveTriggerData();
}

void MoneyTrigger::HidePad() {
    gameObject().SetActive(false);
}

void MoneyTrigger::ArrowsOff() const {
    // Only pads staged with an arrow or a camera move have an arrow to switch off; it is
    // identified by the pad's position.
    if (isOnlyArrow || isCamMove) {
        ProductionManager::Instance().ArrowDisable(transform().position());
    }
}

void MoneyTrigger::FunnelStep() const {
    FunnelEvent::EventLogAdd(_triggerKey);
}

void MoneyTrigger::TellListeners() {
    Azurel::TriggerManager& manager = Azurel::TriggerManager::Instance();
    // The "End" pad's entry stays in the saved progress after its work is done.
    if (_triggerKey != "End") {
        manager._triggerSaveData._savetriggerdata.erase(_triggerKey);
    }
    // The list is moved out before the calls, so a listener that adds to it or sets off another
    // round cannot disturb this loop, and each listener is told once.
    const std::vector<Listener> listeners = std::exchange(_triggeronFullFilled, {});
    for (const Listener& listener : listeners) {
        listener(_triggerKey);
    }
    // Saved after the loop, so changes the listeners make to the progress are included.
    manager.SaveTriggerData();
}

void MoneyTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_greenGaugeImage", _greenGaugeImage);
    visitor.Field("_TriggerImage", _TriggerImage);
    visitor.Field("_MoneyIcon", _MoneyIcon);
    visitor.Field("_text", _text);
    // Awake picks the owner, key and picture by this value, so it has to be loaded before Awake
    // runs.
    visitor.Field("TriggerType", TriggerType);
}

}  // namespace TALMERIX::Component::Trigger

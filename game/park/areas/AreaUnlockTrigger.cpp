/*
 * Carries out what follows the full payment of an area pad. Awake hooks OpenArea to the money
 * animation's callback; OpenArea hides the pad, opens the AreaSet, records the purchase in
 * TriggerManager's progress, tells the pad's listeners and then saves. On a later load
 * AreaSet::AreaCheck reads that record to open the area again.
 */
#include "game/park/areas/AreaUnlockTrigger.h"

#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaSet.h"
#include "game/park/stars/Status.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

namespace {
// Seconds the camera takes to an opened area's centre.
constexpr float kCenterSeconds = 2.0f;
}  // namespace

void AreaUnlockTrigger::Awake() {
    MoneyTrigger::Awake();
    _moneyAnimation->_onFullFilled = [this] { OpenArea(); };
}

void AreaUnlockTrigger::OpenArea() {
    HidePad();
    if (isCamMove) {
        ProductionManager::Instance().ArrowDisable(transform().position());
    }
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Local_Unlock).Forget();
    FunnelStep();
    if (!_areaSet) {
        platform::Log::Error("AreaUnlockTrigger: the pad " + _triggerKey + " has no area set; nothing opens");
        // Listeners are told even here, so pads waiting for this key still hear of the payment;
        // nothing is recorded or saved on this path.
        TellListeners();
        return;
    }
    _areaSet->AreaUnlock(true);
    if (auto* points = Azurel::TriggerManager::Instance().RVCreatePoint.Get()) {
        points->UpdateRVPoints(TriggerType);
    }
    auto& bought = Azurel::TriggerManager::Instance()._triggerSaveData._areatriggerdata;
    const std::string name = platform::Enum<Area>::Name(_areaSet->Area);
    if (!bought.emplace(name, "Unlock").second) {
        platform::Log::Error("AreaUnlockTrigger: " + name + " was recorded as bought already");
    }
    // Told after the record is made, so a listener that looks the area up finds it bought.
    TellListeners();
    if (_areaSet->centerPos) {
        CameraManager::Instance().MoveCamToTarget(_areaSet->centerPos.Get(), kCenterSeconds);
        Status::StarPointProduction(*_areaSet->centerPos, _getexp);
    }
    // Saving comes after the listeners, so changes they make to the progress reach the file
    // together with this purchase.
    DB::DataManager::SaveUser_Data(true);
    Azurel::TriggerManager::Instance().SaveTriggerData();
}

}  // namespace TALMERIX

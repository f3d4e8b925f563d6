#include "game/park/FirstTriggerInitializer.h"

#include <algorithm>

#include "game/data/funnel/FunnelEvent.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {

void FirstTriggerInitializer::Initialize(TriggerSaveData& triggerSaveData,
                                         const TriggerTable& triggerSettingData) const {
    if (!triggerSaveData._savetriggerdata.empty()) {
        return;
    }
    const std::string first(KeyStore::START_TRIGGER_KEY);
    const auto row = std::ranges::find(triggerSettingData, first, &TriggerTable::value_type::first);
    if (row == triggerSettingData.end()) {
        platform::Log::Error("[TriggerManager] the stage's trigger table has no \"" + first +
                             "\" row; the stage cannot open");
        return;
    }
    triggerSaveData._savetriggerdata = {{first, row->second.cost}};
    FunnelEvent::CustomEventSend(CustomEvents::stage_open);
}

}  // namespace TALMERIX

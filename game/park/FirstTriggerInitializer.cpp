/*
 * Judges whether a stage is new and sets up the progress of one that is. The two steps are
 * separate: IsNewStage only reads, while Initialize overwrites the armed set.
 */
#include "game/park/FirstTriggerInitializer.h"

#include <algorithm>

#include "game/data/funnel/FunnelEvent.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/park/facilities/FacilityRecord.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {

bool FirstTriggerInitializer::IsNewStage(const TriggerSaveData& triggerSaveData, bool fileFound) {
    if (!triggerSaveData._savetriggerdata.empty()) {
        return false;
    }
    const DB::BuildingData* office = FacilityRecord(FacilityKeys::TicketOffice);
    // Reached only with nothing armed. A missing office record counts like a locked office, so the
    // stage is taken as new.
    return !fileFound || !office || office->Islocked();
}

void FirstTriggerInitializer::Initialize(TriggerSaveData& triggerSaveData,
                                         const TriggerTable& triggerSettingData) const {
    const std::string first(KeyStore::START_TRIGGER_KEY);
    const auto row = std::ranges::find(triggerSettingData, first, &TriggerTable::value_type::first);
    if (row == triggerSettingData.end()) {
        platform::Log::Error("[TriggerManager] the stage's trigger table has no \"" + first +
                             "\" row; the stage cannot open");
        return;
    }
    // The assignment replaces the whole set with one entry whose remaining price is the full cost.
    // The event follows it, so a table without the first row reports no opening.
    triggerSaveData._savetriggerdata = {{first, row->second.cost}};
    FunnelEvent::CustomEventSend(CustomEvents::stage_open);
}

}  // namespace TALMERIX

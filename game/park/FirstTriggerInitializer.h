#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/saves/TriggerSaveData.h"
#include "game/data/tables/rows/TriggerInfoData.h"

namespace TALMERIX {

// Opens a new stage's chain: a stage without armed pads gets its first pad.
class FirstTriggerInitializer {
public:
    using TriggerTable = std::vector<std::pair<std::string, DB::TriggerInfoData>>;

    // Whether the stage starts anew: it had no progress file, or nothing is armed and its ticket office is
    // still locked. A played stage whose progress ran empty keeps what it built.
    static bool IsNewStage(const TriggerSaveData& triggerSaveData, bool fileFound);
    // Arms "TicketOffice_Unlock" at its full price and reports the stage's first opening.
    void Initialize(TriggerSaveData& triggerSaveData, const TriggerTable& triggerSettingData) const;
};

}  // namespace TALMERIX

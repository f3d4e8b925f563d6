#pragma once

#include <string_view>
#include <vector>

#include "game/data/saves/WorkerData.h"
#include "game/data/vocabulary/Enums.h"

namespace TALMERIX::Component::Worker {

// A worker's power and speed from its saved levels, the worker upgrade table and the worn skin. Power is a
// plain number (a carry limit, a repair rate); speed is in units per second, the table and the skins
// giving hundredths.
class WorkerStats {
public:
    // The upgrade table's key of a work type: Clean 0, Repair 1, Delivery 2, Serve 3.
    static int RowKey(Enums::WorkType type);
    // The skin's and the table's power for `record`'s power level.
    static float PowerTotal(Enums::WorkType type, const DB::WorkerData& record);
    // The skin's and the table's speed for `record`'s speed level, each term in units per second.
    static float SpeedTotal(Enums::WorkType type, const DB::WorkerData& record);
    // How many items a power lets a worker carry: its whole part.
    static int CarryLimit(float power);
    // `values` at `level`; a level past the list reads its last entry, an empty list 0 (both logged).
    static int LevelValue(const std::vector<int>& values, int level, std::string_view what);

private:
    static float KindPowerBonus(Enums::WorkType type, int skin);
    static float KindSpeedBonus(Enums::WorkType type, int skin);
};

}  // namespace TALMERIX::Component::Worker

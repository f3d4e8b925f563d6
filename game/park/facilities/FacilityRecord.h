#pragma once

#include "game/data/saves/BuildingData.h"
#include "game/data/vocabulary/FacilityKeys.h"

// The record of facility `key` in the selected stage's record; none when the stage holds none. The stage
// record keeps its facilities in a growing table, so callers look a record up each time instead of
// keeping its address.
TALMERIX::DB::BuildingData* FacilityRecord(FacilityKeys key);

/*
 * Raises a facility's level, from -1 to 0 and at most to 2, and replaces its model variant even at
 * the top level.
 */
#include "game/data/saves/BuildingData.h"

#include <algorithm>

namespace TALMERIX::DB {

void BuildingData::LevelUp(int modelIndex) {
    Level = std::clamp(Level + 1, 0, 2);
    ModelingIndex = modelIndex;
}

}  // namespace TALMERIX::DB

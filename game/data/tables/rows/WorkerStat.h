#pragma once

#include <string>
#include <vector>

#include "game/data/language/Language.h"

namespace TALMERIX::DB {

// One worker kind: its names and the model it wears in each stage.
struct WorkerStat {
    // The row id: work type minus 2.
    int num = 0;
    // The name in each language.
    LocalizedText name;
    // The description in each language.
    LocalizedText context;
    // Sprite key of the icon.
    std::string icon;
    // Pool key of the model, one per stage.
    std::vector<std::string> modelings;
    // Sprite key of the selected category tab.
    std::string category_On_Spr;
    // Sprite key of the unselected category tab.
    std::string category_Off_Spr;
};

}  // namespace TALMERIX::DB

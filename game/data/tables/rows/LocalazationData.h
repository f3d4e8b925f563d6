#pragma once

#include "game/data/language/Language.h"

namespace TALMERIX::DB {

// One row of the localisation table.
struct LocalazationData {
    // The row id, which is the number texts are asked by.
    int num = 0;
    // The text in each language.
    LocalizedText localization;
};

}  // namespace TALMERIX::DB

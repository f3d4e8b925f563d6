#pragma once

#include <string>

#include "game/data/language/Language.h"

namespace TALMERIX::DB {

// One visitor look of a stage.
struct VisitorSkinData {
    // The row id as text.
    std::string num;
    // The name in each language.
    LocalizedText skinName;
    // Pool key of the model.
    std::string skinCode;
};

}  // namespace TALMERIX::DB

#pragma once

#include <string>

#include "game/data/language/Language.h"

namespace TALMERIX::DB {

// One line of the hire dialogue; no table fills these.
struct HireScripts {
    // The line number.
    int num = 0;
    // The speaker in each language.
    LocalizedText name;
    // The line in each language.
    LocalizedText context;
    // Who the bubble sits on ("Player" for the avatar).
    std::string transformStr;
};

}  // namespace TALMERIX::DB

#pragma once

#include <string>

#include "game/data/tables/DataBase.h"

namespace CSVParse::testing {

// A table parsed from `text` under `name`, as the loader would have it from a file of that name.
inline DataBase ParseTable(const std::string& text, const std::string& name = "Sample") {
    DataBase table(name);
    table.Load(text);
    return table;
}

}  // namespace CSVParse::testing

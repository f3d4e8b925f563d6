/*
 * Builds one column per language in the order Members() lists them; lookup by language value
 * relies on that order matching the values.
 */
#include "game/data/tables/LocalizedColumn.h"

#include <string>

#include "platform/runtime/records/Enum.h"

namespace CSVParse {

LocalizedColumn::LocalizedColumn(const DataBase& table, std::string_view base) {
    columns_.reserve(platform::Enum<Language>::Count());
    for (const auto& language : platform::Enum<Language>::Members()) {
        columns_.emplace_back(table, std::string(base).append(language.name));
    }
}

}  // namespace CSVParse

#pragma once

#include <string_view>
#include <vector>

#include "game/data/language/Language.h"
#include "game/data/tables/Column.h"

namespace CSVParse {

// The columns of one text in every language: the base name followed by each language's suffix
// ("Name_KOR", "Name_ENG").
class LocalizedColumn {
public:
    LocalizedColumn(const DataBase& table, std::string_view base);

    // The column of `language`.
    const Column& operator[](Language language) const { return columns_[static_cast<std::size_t>(language)]; }

private:
    // By language value.
    std::vector<Column> columns_;
};

}  // namespace CSVParse

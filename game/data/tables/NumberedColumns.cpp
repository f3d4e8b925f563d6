#include "game/data/tables/NumberedColumns.h"

#include <utility>

namespace CSVParse {

NumberedColumns::NumberedColumns(const DataBase& table, std::string before, std::string after)
    : table_(table), before_(std::move(before)), after_(std::move(after)) {}

void NumberedColumns::NameUpTo(std::size_t index) {
    while (columns_.size() <= index) {
        columns_.emplace_back(table_, before_ + std::to_string(columns_.size()) + after_);
    }
}

}  // namespace CSVParse

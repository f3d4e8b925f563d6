#include "game/data/tables/NumberedColumns.h"

#include <utility>

namespace CSVParse {

NumberedColumns::NumberedColumns(const DataBase& table, std::string before, std::string after)
    : table_(table), before_(std::move(before)), after_(std::move(after)) {}

const Column& NumberedColumns::operator()(int number) {
    const auto index = static_cast<std::size_t>(number);
    while (columns_.size() <= index) {
        columns_.emplace_back(table_, before_ + std::to_string(columns_.size()) + after_);
    }
    return columns_[index];
}

}  // namespace CSVParse

#include "game/data/tables/NumberedColumns.h"

#include <utility>

namespace CSVParse {

NumberedColumns::NumberedColumns(std::string before, std::string after)
    : before_(std::move(before)), after_(std::move(after)) {}

const std::string& NumberedColumns::operator()(int number) {
    const auto index = static_cast<std::size_t>(number);
    while (names_.size() <= index) {
        names_.push_back(before_ + std::to_string(names_.size()) + after_);
    }
    return names_[index];
}

}  // namespace CSVParse

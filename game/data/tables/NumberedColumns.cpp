#include "game/data/tables/NumberedColumns.h"

#include <algorithm>
#include <utility>

namespace CSVParse {
namespace {

// The numbered runs of the tables reach 8 at most (needed keys 1 to 8).
constexpr std::size_t kRun = 9;

}  // namespace

NumberedColumns::NumberedColumns(const DataBase& table, std::string before, std::string after)
    : table_(table), before_(std::move(before)), after_(std::move(after)) {}

void NumberedColumns::NameUpTo(std::size_t index) {
    // Room for a whole run is made at once instead of column by column.
    columns_.reserve(std::max(index + 1, kRun));
    while (columns_.size() <= index) {
        columns_.emplace_back(table_, before_ + std::to_string(columns_.size()) + after_);
    }
}

}  // namespace CSVParse

#pragma once

#include <string>
#include <vector>

#include "game/data/tables/Column.h"

namespace CSVParse {

// The columns of one table whose names differ by a number ("Lv0_Income", "Lv1_Income", ...), each named
// the first time it is asked for and kept for the rows after.
class NumberedColumns {
public:
    NumberedColumns(const DataBase& table, std::string before, std::string after);

    // The column `before` + `number` (from 0) + `after`; valid until a higher number is first asked for.
    const Column& operator()(int number) {
        const auto index = static_cast<std::size_t>(number);
        if (index >= columns_.size()) {
            NameUpTo(index);
        }
        return columns_[index];
    }

private:
    const DataBase& table_;
    std::string before_;
    std::string after_;
    // By number.
    std::vector<Column> columns_;

    void NameUpTo(std::size_t index);
};

}  // namespace CSVParse

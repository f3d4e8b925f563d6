/*
 * Looks up a column's place in its table; the reading is stored last, so a search that throws is
 * repeated next time.
 */
#include "game/data/tables/Column.h"

#include <utility>

namespace CSVParse {

Column::Column(const DataBase& table, std::string name) : table_(&table), name_(std::move(name)) {}

void Column::Find() const {
    index_ = table_->ColumnOf(name_);
    reading_ = table_->reading();
}

}  // namespace CSVParse

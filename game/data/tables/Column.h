#pragma once

#include <cstddef>
#include <string>

#include "game/data/tables/DataBase.h"

namespace CSVParse {

// A column of one table, named once: the header is searched for the name the first time a row reads the
// column, and the rows after read it by its place. A column no row reads is never searched for, so a
// table that lacks it is no fault until a row needs it.
class Column {
public:
    Column(const DataBase& table, std::string name);

    // The name the header is searched for.
    const std::string& name() const { return name_; }
    // The table the column belongs to.
    const DataBase& table() const { return *table_; }
    // The column's place in the header; a name the header lacks is a TableError of the header line.
    std::size_t index() const {
        if (reading_ != table_->reading()) {
            Find();
        }
        return index_;
    }

private:
    const DataBase* table_;
    std::string name_;
    // Where the name was found, and in which reading of the table's text (0: not looked for yet), so that
    // a table read again is searched again.
    mutable std::size_t index_ = 0;
    mutable int reading_ = 0;

    void Find() const;
};

const std::string_view* DataBase::Get(int id, const Column& column) const {
    return CellAt(id, column.index(), column.name());
}

}  // namespace CSVParse

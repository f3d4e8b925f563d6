#pragma once

#include <stdexcept>
#include <string>

namespace CSVParse {

// A game table that cannot be read: which table, which line of its file (1 is the header, 0 the file as a
// whole) and which column (empty when the whole line is at fault). Start-up cannot go on without the tables,
// so this ends it.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& table, int line, const std::string& column, const std::string& reason);

    // The table's name, as its file is named without the extension.
    const std::string& table() const { return table_; }
    // The line of the file, counted from 1; 0 when the file itself is at fault.
    int line() const { return line_; }
    // The column's header name; empty for a fault of the whole line.
    const std::string& column() const { return column_; }

private:
    std::string table_;
    int line_;
    std::string column_;
};

}  // namespace CSVParse

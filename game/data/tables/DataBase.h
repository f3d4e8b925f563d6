#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace CSVParse {

// One parsed game table: rows of named cells keyed by the row id of their first column.
class DataBase {
public:
    // One row: header name to cell text (the id column itself is not kept).
    using Row = std::map<std::string, std::string, std::less<>>;

    // Row id to row.
    std::map<int, Row> _dataList;

    // `table` names the table in every error this table raises.
    explicit DataBase(std::string table);

    // Parses the table text; throws TableError on the first fault.
    void Load(std::string_view text);
    // The cell of row `id` under `column`; nullptr when there is no such row. A column the header lacks,
    // or a row too short to reach it, is a TableError.
    const std::string* Get(int id, std::string_view column) const;
    // How many rows were read.
    int Count() const { return static_cast<int>(_dataList.size()); }
    // The file line of row `id`, for errors (the header's line for an unknown id).
    int LineOf(int id) const;
    // The table's name.
    const std::string& table() const { return table_; }

private:
    void ReadHeader(std::string_view line);
    void ReadRow(std::string_view line, int lineNumber);

    std::string table_;
    std::vector<std::string> header_;
    std::map<int, int> lines_;
};

}  // namespace CSVParse

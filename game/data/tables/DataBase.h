#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CSVParse {

// One parsed game table: rows of cells by row id (ids run from 0, the first column) and header name.
class DataBase {
public:
    // `table` names the table in every error this table raises.
    explicit DataBase(std::string table);

    // Parses the table text; throws TableError on the first fault.
    void Load(std::string_view text);
    // The cell of row `id` under `column`; nullptr when there is no such row. A column the header lacks,
    // or a row too short to reach it, is a TableError.
    const std::string* Get(int id, std::string_view column) const;
    // How many rows were read.
    int Count() const { return static_cast<int>(rows_.size()); }
    // The file line of row `id`, for errors (the header's line for an unknown id).
    int LineOf(int id) const;
    // The table's name.
    const std::string& table() const { return table_; }

private:
    // A column a reader asked for, by where the text of the name it asked with lies.
    struct Asked {
        const char* name;
        std::size_t length;
        std::size_t index;
    };

    void ReadHeader(std::string_view line);
    void ReadRow(std::string_view line, int lineNumber);
    // The header position of `column` (never the id column's); a name the header lacks is a TableError.
    std::size_t ColumnOf(std::string_view column) const;

    std::string table_;
    std::vector<std::string> header_;
    // Header name to its position, made once per table (without the id column).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> columns_;
    // Row id to its cells, the id's own cell first, and to its file line.
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
    // Readers ask for a column by the same name text row after row: found here, the column costs one
    // comparison with its header name instead of a walk along the header.
    mutable std::vector<Asked> asked_;
};

}  // namespace CSVParse

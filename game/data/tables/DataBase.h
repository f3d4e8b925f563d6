#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CSVParse {

class Column;

// One parsed game table: rows of cells by row id (ids run from 0, the first column) and header name. The
// cells are views of the table's text, which copies of the table share.
class DataBase {
public:
    // `table` names the table in every error this table raises.
    explicit DataBase(std::string table);

    // Parses the table text; throws TableError on the first fault.
    void Load(std::string_view text);
    // The same, keeping `text` itself instead of a copy.
    void Load(std::string&& text);
    // The cell of row `id` under `column`; nullptr when there is no such row. A column the header lacks,
    // or a row too short to reach it, is a TableError.
    // (Defined with Column, which it reads.)
    inline const std::string_view* Get(int id, const Column& column) const;
    // The same, by the column's name (the header searched at each call).
    const std::string_view* Get(int id, std::string_view column) const;
    // The cells of row `id` in header order, the id's own first; none for an unknown id.
    std::span<const std::string_view> Cells(int id) const {
        if (id < 0 || id >= Count()) {
            return {};
        }
        const std::size_t start = rowStarts_[static_cast<std::size_t>(id)];
        return {cells_.data() + start, rowStarts_[static_cast<std::size_t>(id) + 1] - start};
    }
    // Throws the fault of row `id`, which ends before `column`.
    [[noreturn]] void RowEndsBefore(int id, std::string_view column) const;
    // The header position of `column` (never the id column's); a name the header lacks is a TableError.
    std::size_t ColumnOf(std::string_view column) const;
    // How many times a text was read into this table: the places of its columns hold for one reading.
    int reading() const { return reading_; }
    // How many rows were read.
    int Count() const { return static_cast<int>(lines_.size()); }
    // The file line of row `id`, for errors (the header's line for an unknown id).
    int LineOf(int id) const;
    // The table's name.
    const std::string& table() const { return table_; }

private:
    void ReadHeader(std::string_view line);
    void ReadRow(std::string_view line, int lineNumber);
    // The cell of row `id` at header position `index`, `column` naming it in errors.
    const std::string_view* CellAt(int id, std::size_t index, std::string_view column) const {
        if (id < 0 || id >= Count()) {
            return nullptr;
        }
        const std::size_t start = rowStarts_[static_cast<std::size_t>(id)];
        if (index >= rowStarts_[static_cast<std::size_t>(id) + 1] - start) {
            RowEndsBefore(id, column);
        }
        return &cells_[start + index];
    }

    std::string table_;
    // The text the header and cells view, carriage returns made blanks.
    std::shared_ptr<const std::string> text_;
    std::vector<std::string_view> header_;
    // Every row's cells one after another, the id's own cell first; row id to where its cells start (row
    // id + 1 to where they end) and to its file line.
    std::vector<std::string_view> cells_;
    std::vector<std::size_t> rowStarts_;
    std::vector<int> lines_;
    int reading_ = 0;
};

}  // namespace CSVParse

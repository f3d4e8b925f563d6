#pragma once

#include <cassert>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/language/Language.h"
#include "game/data/tables/Column.h"
#include "game/data/tables/DataBase.h"
#include "game/data/tables/LocalizedColumn.h"
#include "game/data/tables/TableError.h"
#include "platform/runtime/records/Enum.h"

namespace CSVParse {

// One row of a table read as typed cells, each under a column of the same table. Each read follows one of
// the table rules: a plain read, where a cell that does not parse is a TableError naming the table, line and
// column, or a lenient read with the fallback the rule gives. A row is valid until its table is read again.
class TableRow {
public:
    TableRow(const DataBase& table, int id) : table_(table), id_(id), cells_(table.Cells(id)) {}

    // The row id.
    int id() const { return id_; }
    // The cell as written.
    std::string Text(const Column& column) const { return std::string(Cell(column)); }
    // The cell as written, viewed in the table's text (valid while the table is).
    std::string_view Cell(const Column& column) const {
        assert(&column.table() == &table_ && "a column reads the rows of its own table");
        const std::size_t index = column.index();
        if (index >= cells_.size()) {
            NoCell(column);
        }
        return cells_[index];
    }
    // The cell, with "null" standing for an empty text.
    std::string NullableText(const Column& column) const;
    // An integer that must parse.
    int Integer(const Column& column) const;
    // An integer, 0 when it does not parse (a cell that holds something is logged with its place).
    int IntegerOrZero(const Column& column) const;
    // An integer kept only when it parses above 0, else 0.
    int Positive(const Column& column) const;
    // A float that must parse.
    float Float(const Column& column) const;
    // A float kept only when it parses above 0, else 0.
    float PositiveFloat(const Column& column) const;
    // A float, 0 when it does not parse (a cell that holds something is logged with its place).
    float FloatOrZero(const Column& column) const;
    // "True" or "False" in any letter case; anything else is a TableError.
    bool Boolean(const Column& column) const;
    // "True" or "False" in any letter case; false for anything else.
    bool BooleanOrFalse(const Column& column) const;
    // The texts of every language, restored by the language manager's clean-up; with `nullIsEmpty`, a
    // "null" cell gives an empty text.
    LocalizedText Localized(const LocalizedColumn& columns, bool nullIsEmpty = false) const;
    // The enumeration member named in the cell; nullopt for any other text.
    template <typename E>
    std::optional<E> MemberOrNone(const Column& column) const {
        return platform::Enum<E>::Parse(Cell(column));
    }
    // The enumeration member named in the cell; anything else is a TableError.
    template <typename E>
    E Member(const Column& column) const {
        if (const std::optional<E> member = MemberOrNone<E>(column)) {
            return *member;
        }
        throw Error(column, "\"" + Text(column) + "\" names no member");
    }
    // The member named, or numbered, in the cell; anything else is a TableError.
    template <typename E>
    E MemberOrNumber(const Column& column) const {
        if (const std::optional<E> member = platform::Enum<E>::ParseNameOrNumber(Cell(column))) {
            return *member;
        }
        throw Error(column, "\"" + Text(column) + "\" names no member");
    }
    // The fault of this row's `column`, to throw.
    TableError Error(const Column& column, const std::string& reason) const;

private:
    const DataBase& table_;
    int id_;
    // The row's cells, read once per row rather than once per cell; none for an unknown id.
    std::span<const std::string_view> cells_;

    // There is no such row, or the row ends before `column`.
    [[noreturn]] void NoCell(const Column& column) const;
    void NoteNotANumber(const Column& column) const;
};

// Adds `value` under `key`; a key given twice is a TableError of `row`'s `column`.
template <typename Map, typename Key, typename Value>
void AddOnce(Map& map, const Key& key, Value value, const TableRow& row, const Column& column) {
    if (!map.emplace(key, std::move(value)).second) {
        throw row.Error(column, "this key is given twice");
    }
}

}  // namespace CSVParse

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/language/Language.h"
#include "game/data/tables/DataBase.h"
#include "game/data/tables/TableError.h"
#include "platform/runtime/records/Enum.h"

namespace CSVParse {

// One row of a table read as typed cells. Each read follows one of the table rules: a plain read, where a
// cell that does not parse is a TableError naming the table, line and column, or a lenient read with the
// fallback the rule gives.
class TableRow {
public:
    TableRow(const DataBase& table, int id) : table_(table), id_(id) {}

    // The row id.
    int id() const { return id_; }
    // The cell as written.
    std::string Text(std::string_view column) const { return std::string(Cell(column)); }
    // The cell as written, viewed in the table's text (valid while the table is).
    std::string_view Cell(std::string_view column) const { return Cell(column, {}); }
    // The cell, with "null" standing for an empty text.
    std::string NullableText(std::string_view column) const;
    // An integer that must parse.
    int Integer(std::string_view column) const;
    // An integer, 0 when it does not parse (a cell that holds something is logged with its place).
    int IntegerOrZero(std::string_view column) const;
    // An integer kept only when it parses above 0, else 0.
    int Positive(std::string_view column) const;
    // A float that must parse.
    float Float(std::string_view column) const;
    // A float kept only when it parses above 0, else 0.
    float PositiveFloat(std::string_view column) const;
    // A float, 0 when it does not parse (a cell that holds something is logged with its place).
    float FloatOrZero(std::string_view column) const;
    // "True" or "False" in any letter case; anything else is a TableError.
    bool Boolean(std::string_view column) const;
    // "True" or "False" in any letter case; false for anything else.
    bool BooleanOrFalse(std::string_view column) const;
    // The texts of `base` + each language suffix, restored by the language manager's clean-up; with
    // `nullIsEmpty`, a "null" cell gives an empty text.
    LocalizedText Localized(std::string_view base, bool nullIsEmpty = false) const;
    // The enumeration member named in the cell; nullopt for any other text.
    template <typename E>
    std::optional<E> MemberOrNone(std::string_view column) const {
        return platform::Enum<E>::Parse(Cell(column));
    }
    // The enumeration member named in the cell; anything else is a TableError.
    template <typename E>
    E Member(std::string_view column) const {
        if (const std::optional<E> member = MemberOrNone<E>(column)) {
            return *member;
        }
        throw Error(column, "\"" + Text(column) + "\" names no member");
    }
    // The member named, or numbered, in the cell; anything else is a TableError.
    template <typename E>
    E MemberOrNumber(std::string_view column) const {
        if (const std::optional<E> member = platform::Enum<E>::ParseNameOrNumber(Cell(column))) {
            return *member;
        }
        throw Error(column, "\"" + Text(column) + "\" names no member");
    }
    // The fault of this row's `column`, to throw.
    TableError Error(std::string_view column, const std::string& reason) const;

private:
    const DataBase& table_;
    int id_;

    // The cell under the column named `base` followed by `suffix`.
    std::string_view Cell(std::string_view base, std::string_view suffix) const;
    void NoteNotANumber(std::string_view column) const;
};

// Adds `value` under `key`; a key given twice is a TableError of `row`'s `column`.
template <typename Map, typename Key, typename Value>
void AddOnce(Map& map, const Key& key, Value value, const TableRow& row, std::string_view column) {
    if (!map.emplace(key, std::move(value)).second) {
        throw row.Error(column, "this key is given twice");
    }
}

}  // namespace CSVParse

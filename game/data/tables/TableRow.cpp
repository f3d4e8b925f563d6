/*
 * Turns the cells of one row into typed values. Each reader fetches its text through Cell, which
 * diverts to NoCell when the row has no such cell, so even the lenient readers throw for a missing
 * cell. Strict readers throw an Error carrying the row's place, while the lenient number readers
 * log that same message and fall back to 0.
 */
#include "game/data/tables/TableRow.h"

#include <algorithm>

#include "game/data/language/LanguageManager.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace CSVParse {
namespace {

constexpr std::string_view kNull = "null";

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// Trims spaces and tabs at both ends, then compares the whole word: " TRUE " gives true, while "1"
// and an empty cell give no value.
std::optional<bool> ParseBoolean(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpaceOrTab(text.back())) {
        text.remove_suffix(1);
    }
    const auto same = [text](std::string_view word) {
        // The words are plain letters, so folding the letters A to Z is enough (and needs no locale).
        const auto folded = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        // Passing both ends makes lengths count, so "tru" does not match "true".
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [&folded](char a, char b) { return folded(a) == folded(b); });
    };
    if (same("true")) {
        return true;
    }
    if (same("false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

void TableRow::NoCell(const Column& column) const {
    // An unknown id has no cells, so any column leads here; testing the id first reports the
    // missing row rather than a short one.
    if (id_ < 0 || id_ >= table_.Count()) {
        throw Error(column, "there is no row " + std::to_string(id_));
    }
    table_.RowEndsBefore(id_, column.name());
}

std::string TableRow::NullableText(const Column& column) const {
    const std::string_view text = Cell(column);
    // The match is exact: "NULL" or " null" stays as written.
    return text == kNull ? std::string() : std::string(text);
}

int TableRow::Integer(const Column& column) const {
    if (const std::optional<int> value = platform::Number::ParseInteger<int>(Cell(column))) {
        return *value;
    }
    throw Error(column, "\"" + Text(column) + "\" is not an integer");
}

int TableRow::IntegerOrZero(const Column& column) const {
    const std::optional<int> value = platform::Number::ParseInteger<int>(Cell(column));
    if (!value) {
        NoteNotANumber(column);
    }
    return value.value_or(0);
}

int TableRow::Positive(const Column& column) const {
    // A cell of "-5" parses and becomes 0 without a log entry; "abc" becomes 0 and is logged.
    return std::max(IntegerOrZero(column), 0);
}

float TableRow::Float(const Column& column) const {
    if (const std::optional<float> value = platform::Number::ParseFloat(Cell(column))) {
        return *value;
    }
    throw Error(column, "\"" + Text(column) + "\" is not a number");
}

float TableRow::PositiveFloat(const Column& column) const {
    return std::max(FloatOrZero(column), 0.0f);
}

float TableRow::FloatOrZero(const Column& column) const {
    const std::optional<float> value = platform::Number::ParseFloat(Cell(column));
    if (!value) {
        NoteNotANumber(column);
    }
    return value.value_or(0.0f);
}

bool TableRow::Boolean(const Column& column) const {
    if (const std::optional<bool> value = ParseBoolean(Cell(column))) {
        return *value;
    }
    throw Error(column, "\"" + Text(column) + "\" is neither True nor False");
}

bool TableRow::BooleanOrFalse(const Column& column) const {
    // Unlike the lenient number readers, this logs nothing when the text is no boolean.
    return ParseBoolean(Cell(column)).value_or(false);
}

LocalizedText TableRow::Localized(const LocalizedColumn& columns, bool nullIsEmpty) const {
    LocalizedText texts;
    for (const auto& language : platform::Enum<Language>::Members()) {
        std::string_view text = Cell(columns[language.value]);
        // Compared before the clean-up, so the test sees the cell as written; without the flag,
        // "null" goes through as ordinary text.
        if (nullIsEmpty && text == kNull) {
            text = {};
        }
        texts[static_cast<std::size_t>(language.value)] = LanguageManager::ColorAndCommaReplace(text);
    }
    return texts;
}

// An empty or "null" cell is how the tables leave a number out; anything else that is no number is a typo
// that would otherwise pass for 0 unseen (a free pad, for one).
void TableRow::NoteNotANumber(const Column& column) const {
    const std::string_view text = Cell(column);
    if (!text.empty() && text != kNull) {
        // The error is built only for its message, which names table, line and column; it is not
        // thrown, so reading goes on.
        platform::Log::Error(std::string(
            Error(column, "\"" + std::string(text) + "\" is not a number; it reads as 0").what()));
    }
}

TableError TableRow::Error(const Column& column, const std::string& reason) const {
    // The row id is turned into a line of the file, since that is what the message reports.
    return TableError(table_.table(), table_.LineOf(id_), column.name(), reason);
}

}  // namespace CSVParse

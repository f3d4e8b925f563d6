#include "game/data/tables/DataBase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/data/tables/TableError.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

namespace CSVParse {
namespace {

constexpr int kHeaderLine = 1;
// Readers ask for a few dozen columns at most; names past that are found through the header index.
constexpr std::size_t kMostAsked = 64;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Carriage returns count as blanks and the ends are trimmed, so CRLF files read like LF files; a carriage
// return inside the line becomes a blank, in `spare`.
std::string_view CleanLine(std::string_view line, std::string& spare) {
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && IsBlank(line[first])) {
        ++first;
    }
    while (last > first && IsBlank(line[last - 1])) {
        --last;
    }
    line = line.substr(first, last - first);
    if (line.find('\r') == std::string_view::npos) {
        return line;
    }
    spare.assign(line);
    std::replace(spare.begin(), spare.end(), '\r', ' ');
    return spare;
}

}  // namespace

DataBase::DataBase(std::string table) : table_(std::move(table)) {}

void DataBase::Load(std::string_view text) {
    std::vector<std::string_view> lines = platform::Text::Split(text, '\n');
    // A file that ends with a line feed leaves an empty piece after it; a last row without one is kept.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        throw TableError(table_, kHeaderLine, "", "the table has no header");
    }
    rows_.clear();
    lines_.clear();
    asked_.clear();
    rows_.reserve(lines.size() - 1);
    lines_.reserve(lines.size() - 1);
    std::string spare;
    ReadHeader(CleanLine(lines.front(), spare));
    for (std::size_t index = 1; index < lines.size(); ++index) {
        ReadRow(CleanLine(lines[index], spare), static_cast<int>(index) + 1);
    }
}

void DataBase::ReadHeader(std::string_view line) {
    const std::vector<std::string_view> names = platform::Text::Split(line, ',');
    header_.assign(names.begin(), names.end());
    columns_.clear();
    for (std::size_t index = 0; index < header_.size(); ++index) {
        if (!columns_.emplace(header_[index], index).second) {
            throw TableError(table_, kHeaderLine, header_[index], "the column is named twice");
        }
    }
    // The id column is read by Load alone.
    columns_.erase(header_.front());
}

void DataBase::ReadRow(std::string_view line, int lineNumber) {
    if (line.empty()) {
        throw TableError(table_, lineNumber, "", "blank line");
    }
    const std::vector<std::string_view> cells = platform::Text::Split(line, ',');
    if (cells.size() > header_.size()) {
        throw TableError(table_, lineNumber, "", "more cells than the header has columns");
    }
    const std::optional<int> id = platform::Number::ParseInteger<int>(cells.front());
    if (!id) {
        throw TableError(table_, lineNumber, header_.front(), "the row id is not an integer");
    }
    const std::string written(cells.front());
    if (*id >= 0 && *id < Count()) {
        throw TableError(table_, lineNumber, header_.front(), "row id " + written + " is used twice");
    }
    // Readers walk the ids 0 to Count - 1, so an id out of that order would be a row nobody reads.
    if (*id != Count()) {
        throw TableError(
            table_, lineNumber, header_.front(),
            "row id " + written + " breaks the run from 0 (expected " + std::to_string(Count()) + ")");
    }
    rows_.emplace_back(cells.begin(), cells.end());
    lines_.push_back(lineNumber);
}

const std::string* DataBase::Get(int id, std::string_view column) const {
    const std::size_t index = ColumnOf(column);
    if (id < 0 || id >= Count()) {
        return nullptr;
    }
    const std::vector<std::string>& row = rows_[static_cast<std::size_t>(id)];
    if (index >= row.size()) {
        throw TableError(table_, LineOf(id), std::string(column), "the row ends before this column");
    }
    return &row[index];
}

std::size_t DataBase::ColumnOf(std::string_view column) const {
    // The same text asked for again is still checked against the header name: a name made on the fly
    // (a language column) may lie where another lay before, and then takes its place here.
    Asked* reuse = nullptr;
    for (Asked& asked : asked_) {
        if (asked.name == column.data() && asked.length == column.size()) {
            if (header_[asked.index] == column) {
                return asked.index;
            }
            reuse = &asked;
            break;
        }
    }
    const auto found = columns_.find(column);
    if (found == columns_.end()) {
        throw TableError(table_, kHeaderLine, std::string(column), "the header has no such column");
    }
    const Asked asked{column.data(), column.size(), found->second};
    if (reuse != nullptr) {
        *reuse = asked;
    } else if (asked_.size() < kMostAsked) {
        asked_.push_back(asked);
    }
    return asked.index;
}

int DataBase::LineOf(int id) const {
    return id >= 0 && id < Count() ? lines_[static_cast<std::size_t>(id)] : kHeaderLine;
}

}  // namespace CSVParse

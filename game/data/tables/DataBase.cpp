#include "game/data/tables/DataBase.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "game/data/tables/TableError.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

namespace CSVParse {
namespace {

constexpr int kHeaderLine = 1;

std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = platform::Text::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

// Carriage returns become blanks and the ends are trimmed, so CRLF files read like LF files.
std::string CleanLine(std::string line) {
    std::replace(line.begin(), line.end(), '\r', ' ');
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    const auto first = std::find_if_not(line.begin(), line.end(), blank);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

DataBase::DataBase(std::string table) : table_(std::move(table)) {}

void DataBase::Load(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // A file that ends with a line feed leaves an empty piece after it; a last row without one is kept.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        throw TableError(table_, kHeaderLine, "", "the table has no header");
    }
    _dataList.clear();
    lines_.clear();
    ReadHeader(CleanLine(lines.front()));
    for (std::size_t index = 1; index < lines.size(); ++index) {
        ReadRow(CleanLine(lines[index]), static_cast<int>(index) + 1);
    }
}

void DataBase::ReadHeader(std::string_view line) {
    header_ = Split(line, ',');
    std::set<std::string_view> names;
    for (const std::string& name : header_) {
        if (!names.insert(name).second) {
            throw TableError(table_, kHeaderLine, name, "the column is named twice");
        }
    }
}

void DataBase::ReadRow(std::string_view line, int lineNumber) {
    if (line.empty()) {
        throw TableError(table_, lineNumber, "", "blank line");
    }
    const std::vector<std::string> cells = Split(line, ',');
    if (cells.size() > header_.size()) {
        throw TableError(table_, lineNumber, "", "more cells than the header has columns");
    }
    const std::optional<int> id = platform::Number::ParseInteger<int>(cells.front());
    if (!id) {
        throw TableError(table_, lineNumber, header_.front(), "the row id is not an integer");
    }
    if (_dataList.contains(*id)) {
        throw TableError(table_, lineNumber, header_.front(), "row id " + cells.front() + " is used twice");
    }
    // Readers walk the ids 0 to Count - 1, so an id out of that order would be a row nobody reads.
    if (*id != Count()) {
        throw TableError(
            table_, lineNumber, header_.front(),
            "row id " + cells.front() + " breaks the run from 0 (expected " + std::to_string(Count()) + ")");
    }
    Row& row = _dataList[*id];
    for (std::size_t index = 1; index < cells.size(); ++index) {
        row.emplace(header_[index], cells[index]);
    }
    lines_.emplace(*id, lineNumber);
}

const std::string* DataBase::Get(int id, std::string_view column) const {
    if (std::find(header_.begin() + 1, header_.end(), column) == header_.end()) {
        throw TableError(table_, kHeaderLine, std::string(column), "the header has no such column");
    }
    const auto row = _dataList.find(id);
    if (row == _dataList.end()) {
        return nullptr;
    }
    const auto cell = row->second.find(column);
    if (cell == row->second.end()) {
        throw TableError(table_, LineOf(id), std::string(column), "the row ends before this column");
    }
    return &cell->second;
}

int DataBase::LineOf(int id) const {
    const auto line = lines_.find(id);
    return line == lines_.end() ? kHeaderLine : line->second;
}

}  // namespace CSVParse

#include "game/data/tables/DataBase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/data/tables/Column.h"
#include "game/data/tables/TableError.h"
#include "platform/runtime/text/Number.h"

namespace CSVParse {
namespace {

constexpr int kHeaderLine = 1;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The ends are trimmed, so CRLF files read like LF files (carriage returns are blanks).
std::string_view Trimmed(std::string_view line) {
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && IsBlank(line[first])) {
        ++first;
    }
    while (last > first && IsBlank(line[last - 1])) {
        --last;
    }
    return line.substr(first, last - first);
}

// Appends the comma-separated cells of `line` to `cells`. Cells are a few letters long, so a plain walk
// beats a search call per cell.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == ',') {
            cells.push_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    cells.push_back(line.substr(start));
}

}  // namespace

DataBase::DataBase(std::string table) : table_(std::move(table)) {}

void DataBase::Load(std::string_view text) {
    if (text.empty()) {
        throw TableError(table_, kHeaderLine, "", "the table has no header");
    }
    // A carriage return inside a line reads as a blank.
    auto owned = std::make_shared<std::string>(text);
    if (owned->find('\r') != std::string::npos) {
        std::replace(owned->begin(), owned->end(), '\r', ' ');
    }
    text_ = std::move(owned);
    ++reading_;
    // A file that ends with a line feed has no line after it; a last row without one is kept.
    std::string_view lines = *text_;
    if (lines.back() == '\n') {
        lines.remove_suffix(1);
    }
    cells_.clear();
    rowStarts_.clear();
    lines_.clear();
    std::size_t end = lines.find('\n');
    ReadHeader(Trimmed(lines.substr(0, end)));
    // Rows run about as long as the header, which sizes the lists without a walk over the text.
    const std::size_t rows = end == std::string_view::npos ? 0 : lines.size() / (end + 1);
    rowStarts_.reserve(rows + 2);
    rowStarts_.push_back(0);
    lines_.reserve(rows + 1);
    cells_.reserve((rows + 1) * header_.size());
    for (int lineNumber = kHeaderLine + 1; end != std::string_view::npos; ++lineNumber) {
        const std::size_t start = end + 1;
        end = lines.find('\n', start);
        ReadRow(Trimmed(lines.substr(start, end == std::string_view::npos ? end : end - start)), lineNumber);
    }
}

void DataBase::ReadHeader(std::string_view line) {
    header_.clear();
    SplitCells(line, header_);
    columns_.clear();
    for (std::size_t index = 0; index < header_.size(); ++index) {
        if (!columns_.emplace(header_[index], index).second) {
            throw TableError(table_, kHeaderLine, std::string(header_[index]), "the column is named twice");
        }
    }
    // The id column is read by Load alone.
    columns_.erase(header_.front());
}

void DataBase::ReadRow(std::string_view line, int lineNumber) {
    if (line.empty()) {
        throw TableError(table_, lineNumber, "", "blank line");
    }
    const std::size_t start = cells_.size();
    SplitCells(line, cells_);
    const std::size_t count = cells_.size() - start;
    if (count > header_.size()) {
        throw TableError(table_, lineNumber, "", "more cells than the header has columns");
    }
    const std::string_view written = cells_[start];
    const std::optional<int> id = platform::Number::ParseInteger<int>(written);
    if (!id) {
        throw TableError(table_, lineNumber, std::string(header_.front()), "the row id is not an integer");
    }
    if (*id >= 0 && *id < Count()) {
        throw TableError(table_, lineNumber, std::string(header_.front()),
                         "row id " + std::string(written) + " is used twice");
    }
    // Readers walk the ids 0 to Count - 1, so an id out of that order would be a row nobody reads.
    if (*id != Count()) {
        throw TableError(table_, lineNumber, std::string(header_.front()),
                         "row id " + std::string(written) + " breaks the run from 0 (expected " +
                             std::to_string(Count()) + ")");
    }
    rowStarts_.push_back(cells_.size());
    lines_.push_back(lineNumber);
}

const std::string_view* DataBase::Get(int id, const Column& column) const {
    return CellAt(id, column.index(), column.name());
}

const std::string_view* DataBase::Get(int id, std::string_view column) const {
    return CellAt(id, ColumnOf(column), column);
}

const std::string_view* DataBase::CellAt(int id, std::size_t index, std::string_view column) const {
    if (id < 0 || id >= Count()) {
        return nullptr;
    }
    const std::size_t start = rowStarts_[static_cast<std::size_t>(id)];
    const std::size_t end = rowStarts_[static_cast<std::size_t>(id) + 1];
    if (index >= end - start) {
        throw TableError(table_, LineOf(id), std::string(column), "the row ends before this column");
    }
    return &cells_[start + index];
}

std::size_t DataBase::ColumnOf(std::string_view column) const {
    const auto found = columns_.find(column);
    if (found == columns_.end()) {
        throw TableError(table_, kHeaderLine, std::string(column), "the header has no such column");
    }
    return found->second;
}

int DataBase::LineOf(int id) const {
    return id >= 0 && id < Count() ? lines_[static_cast<std::size_t>(id)] : kHeaderLine;
}

}  // namespace CSVParse

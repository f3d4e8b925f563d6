#include "game/data/tables/DataBase.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "game/data/tables/TableError.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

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

// The slot of a column asked for by these name texts: their places and lengths mixed, so that names
// laid out a fixed distance apart (an array of names) spread over every slot.
std::size_t SlotOf(std::string_view base, std::string_view suffix, std::size_t slots) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    std::uint64_t key = reinterpret_cast<std::uintptr_t>(base.data());
    key = (key ^ base.size()) * kMix;
    key = (key ^ reinterpret_cast<std::uintptr_t>(suffix.data())) * kMix;
    key = (key ^ suffix.size()) * kMix;
    return static_cast<std::size_t>(key >> 32) % slots;
}

}  // namespace

DataBase::DataBase(std::string table) : table_(std::move(table)) {
    asked_.fill({{}, {}, kNotAsked});
}

void DataBase::Load(std::string_view text) {
    // A carriage return inside a line reads as a blank.
    auto owned = std::make_shared<std::string>(text);
    if (owned->find('\r') != std::string::npos) {
        std::replace(owned->begin(), owned->end(), '\r', ' ');
    }
    text_ = std::move(owned);
    std::vector<std::string_view> lines = platform::Text::Split(*text_, '\n');
    // A file that ends with a line feed leaves an empty piece after it; a last row without one is kept.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        throw TableError(table_, kHeaderLine, "", "the table has no header");
    }
    // A table read again forgets the columns asked of the text before.
    if (!header_.empty()) {
        asked_.fill({{}, {}, kNotAsked});
    }
    cells_.clear();
    rowStarts_.clear();
    lines_.clear();
    rowStarts_.reserve(lines.size());
    rowStarts_.push_back(0);
    lines_.reserve(lines.size() - 1);
    ReadHeader(Trimmed(lines.front()));
    cells_.reserve(lines.size() * header_.size());
    for (std::size_t index = 1; index < lines.size(); ++index) {
        ReadRow(Trimmed(lines[index]), static_cast<int>(index) + 1);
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

const std::string_view* DataBase::Get(int id, std::string_view base, std::string_view suffix) const {
    const std::size_t index = ColumnOf(base, suffix);
    if (id < 0 || id >= Count()) {
        return nullptr;
    }
    const std::size_t start = rowStarts_[static_cast<std::size_t>(id)];
    const std::size_t end = rowStarts_[static_cast<std::size_t>(id) + 1];
    if (index >= end - start) {
        throw TableError(table_, LineOf(id), std::string(base).append(suffix),
                         "the row ends before this column");
    }
    return &cells_[start + index];
}

std::size_t DataBase::ColumnOf(std::string_view base, std::string_view suffix) const {
    // Readers ask for a column by the same name texts row after row: the texts' places pick a slot, and a
    // slot that holds them costs one comparison with the header name. The name is still compared: a name
    // made on the fly may lie where another lay before, and then takes its place.
    const std::size_t slot = SlotOf(base, suffix, kAskedSlots);
    Asked& asked = asked_[slot];
    if (asked.index != kNotAsked && asked.base.data() == base.data() && asked.base.size() == base.size() &&
        asked.suffix.data() == suffix.data() && asked.suffix.size() == suffix.size()) {
        const std::string_view header = header_[asked.index];
        if (header.size() == base.size() + suffix.size() && header.starts_with(base) &&
            header.ends_with(suffix)) {
            return asked.index;
        }
    }
    joined_.assign(base).append(suffix);
    const auto found = columns_.find(joined_);
    if (found == columns_.end()) {
        throw TableError(table_, kHeaderLine, joined_, "the header has no such column");
    }
    asked = {base, suffix, found->second};
    return asked.index;
}

int DataBase::LineOf(int id) const {
    return id >= 0 && id < Count() ? lines_[static_cast<std::size_t>(id)] : kHeaderLine;
}

}  // namespace CSVParse

#include "game/data/tables/DataBase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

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

// How many times `c` occurs in `text` (memchr runs through a table's text many letters at a time).
std::size_t CountOf(std::string_view text, char c) {
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (const void* found = std::memchr(at, c, static_cast<std::size_t>(end - at))) {
        ++count;
        at = static_cast<const char*>(found) + 1;
    }
    return count;
}

// Appends the comma-separated cells of `line` to `cells`. Cells are a few letters long, so the line is
// read eight letters at a time and a word's commas found at once: each byte that equals ',' gets its top
// bit set (exact per byte, no carry between bytes), lowest address first on a little-endian machine.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    static_assert(std::endian::native == std::endian::little,
                  "the commas of a word are read from its low end");
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2CULL;
    std::size_t start = 0;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= line.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, line.data() + at, sizeof word);
        word ^= kCommas;
        std::uint64_t commas = ~(((word & kLow7) + kLow7) | word | kLow7);
        while (commas != 0) {
            const std::size_t comma = at + static_cast<std::size_t>(std::countr_zero(commas)) / 8;
            cells.emplace_back(line.data() + start, comma - start);
            start = comma + 1;
            commas &= commas - 1;
        }
    }
    for (; at < line.size(); ++at) {
        if (line[at] == ',') {
            cells.emplace_back(line.data() + start, at - start);
            start = at + 1;
        }
    }
    cells.emplace_back(line.data() + start, line.size() - start);
}

}  // namespace

DataBase::DataBase(std::string table) : table_(std::move(table)) {}

void DataBase::Load(std::string_view text) {
    Load(std::string(text));
}

void DataBase::Load(std::string&& text) {
    if (text.empty()) {
        throw TableError(table_, kHeaderLine, "", "the table has no header");
    }
    // A carriage return inside a line reads as a blank.
    auto owned = std::make_shared<std::string>(std::move(text));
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
    // Each line feed left starts a row, and no row may have more cells than the header: the lists are
    // sized once.
    const std::size_t rows = CountOf(lines, '\n');
    rowStarts_.reserve(rows + 1);
    rowStarts_.push_back(0);
    lines_.reserve(rows);
    cells_.reserve(rows * header_.size());
    for (int lineNumber = kHeaderLine + 1; end != std::string_view::npos; ++lineNumber) {
        const std::size_t start = end + 1;
        end = lines.find('\n', start);
        ReadRow(Trimmed(lines.substr(start, end == std::string_view::npos ? end : end - start)), lineNumber);
    }
}

void DataBase::ReadHeader(std::string_view line) {
    header_.clear();
    header_.reserve(CountOf(line, ',') + 1);
    SplitCells(line, header_);
    // A few dozen names, each looked up once per reader: a walk over them beats building an index.
    for (auto name = header_.begin(); name != header_.end(); ++name) {
        if (std::find(header_.begin(), name, *name) != name) {
            throw TableError(table_, kHeaderLine, std::string(*name), "the column is named twice");
        }
    }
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

const std::string_view* DataBase::Get(int id, std::string_view column) const {
    return CellAt(id, ColumnOf(column), column);
}

void DataBase::RowEndsBefore(int id, std::string_view column) const {
    throw TableError(table_, LineOf(id), std::string(column), "the row ends before this column");
}

std::size_t DataBase::ColumnOf(std::string_view column) const {
    // The id column is read by Load alone.
    const auto found =
        header_.empty() ? header_.end() : std::find(header_.begin() + 1, header_.end(), column);
    if (found == header_.end()) {
        throw TableError(table_, kHeaderLine, std::string(column), "the header has no such column");
    }
    return static_cast<std::size_t>(found - header_.begin());
}

int DataBase::LineOf(int id) const {
    return id >= 0 && id < Count() ? lines_[static_cast<std::size_t>(id)] : kHeaderLine;
}

}  // namespace CSVParse

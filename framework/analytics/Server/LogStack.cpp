/*
 * Keeps one list per table in memory and repeats its changes in files. Each public method takes
 * the lock and gets its list through List; those that change it then call Mirror to bring the
 * files in line. List has to come before Mirror: Mirror alone would create an empty entry, and the
 * rows on disk would then not be read.
 */
#include "framework/analytics/Server/LogStack.h"

#include <charconv>

#include "framework/app/FileSaveUtil.h"

namespace Orrivane::Analytics::Server {

using Core::FileSaveUtil;

namespace {

// The stack's files encode both their names and their contents.
constexpr bool kEncode = true;

// The whole text must be a number: "12" gives 12, while "12x" and empty text give 0.
std::size_t ParseCount(const std::string& text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? count : 0;
}

}  // namespace

void LogStack::Push(ETableType table, const std::string& json, const Send& send) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string>& list = List(table);
    list.push_back(json);
    // The tenth record makes the first offer. After a refusal the list keeps growing and the next
    // push offers all eleven. send runs under the lock, so it must not call back into the stack.
    if (list.size() >= NUMBER_OF_STACKED_LIMIT && send(list)) {
        // The rows stay on disk; the count says they are gone.
        list.clear();
        Mirror(table, 0);
        return;
    }
    // Starts at the newest row: with three records, only row 2 and the count are written.
    Mirror(table, list.size() - 1);
}

std::vector<std::string> LogStack::Take(ETableType table) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(List(table));
    Mirror(table, 0);
    return taken;
}

void LogStack::Restore(ETableType table, const std::vector<std::string>& records) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string>& list = List(table);
    list.insert(list.begin(), records.begin(), records.end());
    // Records put in front shift the rest, so all rows are rewritten: ten returned before three
    // waiting take rows 0 to 9, and the three move to 10 to 12.
    Mirror(table, 0);
}

std::size_t LogStack::Count(ETableType table) {
    const std::lock_guard lock(mutex_);
    return List(table).size();
}

std::vector<std::string>& LogStack::List(ETableType table) {
    const auto found = _stackedLogSet.find(table);
    if (found != _stackedLogSet.end()) {
        return found->second;
    }
    std::vector<std::string>& list = _stackedLogSet[table];
    const std::size_t count = ParseCount(FileSaveUtil::Load(CountFileName(table), kEncode, kEncode));
    for (std::size_t index = 0; index < count; ++index) {
        std::string row = FileSaveUtil::Load(RowFileName(table, index), kEncode, kEncode);
        if (!row.empty()) {
            list.push_back(std::move(row));
        }
    }
    return list;
}

void LogStack::Mirror(ETableType table, std::size_t firstRow) {
    const std::vector<std::string>& list = _stackedLogSet[table];
    for (std::size_t index = firstRow; index < list.size(); ++index) {
        FileSaveUtil::Save(RowFileName(table, index), list[index], kEncode, kEncode);
    }
    FileSaveUtil::Save(CountFileName(table), std::to_string(list.size()), kEncode, kEncode);
}

std::string LogStack::CountFileName(ETableType table) {
    return PREFIX_FILENAME_STACKED + platform::Enum<ETableType>::Name(table);
}

std::string LogStack::RowFileName(ETableType table, std::size_t index) {
    return CountFileName(table) + "_" + std::to_string(index);
}

}  // namespace Orrivane::Analytics::Server

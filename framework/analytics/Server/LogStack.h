#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/analytics/Server/ETableType.h"

namespace Orrivane::Analytics::Server {

// The records of a table waiting to leave together, held in memory and mirrored to encoded files in the
// persistent-data folder: a count file "lg_pfs<table>" and one row file "lg_pfs<table>_<index>" per
// record. A table's stack is read from its files on its first use, so records of earlier runs wait with
// the new ones. The main thread adds records; the sender thread gives back the ones the server never
// answered; both go through one lock.
class LogStack {
public:
    // Prefix of the stack's file names.
    static constexpr const char* PREFIX_FILENAME_STACKED = "lg_pfs";
    // Records that leave together.
    static constexpr std::size_t NUMBER_OF_STACKED_LIMIT = 10;

    // Answers whether it took a full stack's records on their way.
    using Send = std::function<bool(const std::vector<std::string>& records)>;

    // Adds a record. A stack that holds the limit is offered to `send` as one batch, under the lock, and
    // emptied when it is taken; a refused batch stays, written to its files.
    void Push(ETableType table, const std::string& json, const Send& send);
    // Empties the stack and answers what it held.
    std::vector<std::string> Take(ETableType table);
    // Puts records that did not reach the server back in front of the stack.
    void Restore(ETableType table, const std::vector<std::string>& records);
    // The records waiting in a table's stack.
    std::size_t Count(ETableType table);

private:
    // The table's list, read from its files on first use. Under the lock.
    std::vector<std::string>& List(ETableType table);
    // Writes the count file and the rows from `firstRow` on. Under the lock.
    void Mirror(ETableType table, std::size_t firstRow);
    static std::string CountFileName(ETableType table);
    static std::string RowFileName(ETableType table, std::size_t index);

    std::mutex mutex_;
    std::map<ETableType, std::vector<std::string>> _stackedLogSet;
};

}  // namespace Orrivane::Analytics::Server

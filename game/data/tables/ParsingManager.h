#pragma once

#include <exception>
#include <optional>
#include <vector>

#include "game/data/tables/CSV.h"
#include "game/data/tables/DataBase.h"

// Reads the game tables from the streaming-assets folder into GameInfo.
class ParsingManager {
public:
    // Reads every table, several at once on worker threads, and sets them in load order. On the first broken
    // table it logs one error naming the table, line and column, asks the application to quit (start-up
    // cannot go on without its tables) and answers false.
    static bool ParsingSet();

private:
    // One table as a worker read it: the table, or the fault that stopped it.
    struct Reading {
        std::optional<CSVParse::DataBase> table;
        std::exception_ptr error;
    };

    // Reads and parses `tables` on a few worker threads (here, when no thread can be had), each table by
    // one of them; the answers are in the order of `tables`.
    static std::vector<Reading> ReadAll(const std::vector<CSV>& tables);
    static CSVParse::DataBase LoadData(CSV table);
};

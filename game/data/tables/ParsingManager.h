#pragma once

#include "game/data/tables/CSV.h"
#include "game/data/tables/DataBase.h"

// Reads the game tables from the streaming-assets folder into GameInfo.
class ParsingManager {
public:
    // Reads every table in load order. On the first broken table it logs one error naming the table, line
    // and column, asks the application to quit (start-up cannot go on without its tables) and answers false.
    static bool ParsingSet();

private:
    static CSVParse::DataBase LoadData(CSV table);
};

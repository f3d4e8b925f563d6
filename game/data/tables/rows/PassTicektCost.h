#pragma once

#include "game/data/tables/rows/PassTicketCostType.h"

namespace TALMERIX::DB {

// One pass-ticket price.
struct PassTicektCost {
    // What the price is for.
    PassTicketCostType type = PassTicketCostType::LevelUp;
    // The price in pass tickets.
    int cost = 0;
};

}  // namespace TALMERIX::DB

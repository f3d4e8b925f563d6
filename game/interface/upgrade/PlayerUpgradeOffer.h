#pragma once

#include <vector>

#include "game/data/tables/rows/UpgradeData.h"

namespace TALMERIX::UI::PlayerUpgrade {

// What one candy-upgrade row shows and sells: the player's level against the upgrade's table rows and the
// candy balance. A level saved past the table counts as the top level.
struct PlayerUpgradeOffer {
    // The player's level, held within 0 and the top level.
    int level = 0;
    // The level is the top one: nothing more to buy.
    bool atTop = true;
    // The value of the current level, and of the next one below the top.
    float currentValue = 0;
    float nextValue = 0;
    // The candy the next level costs; 0 at the top.
    int price = 0;
    // Below the top and the candy covers the price.
    bool affordable = false;

    // The top level a row with `maxLevel` sells: the table's last row stands for the placeholder
    // `placeholder`, and no top lies past the table.
    static int TopLevel(const std::vector<DB::UpgradeData>& rows, int maxLevel, int placeholder);
    // The offer of level `savedLevel` under `maxLevel` with `candy` in hand.
    static PlayerUpgradeOffer Of(const std::vector<DB::UpgradeData>& rows, int maxLevel, int savedLevel,
                                 float candy);
};

}  // namespace TALMERIX::UI::PlayerUpgrade

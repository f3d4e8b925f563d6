/*
 * Works out what one upgrade row can sell, purely from the table rows, the level cap, the saved
 * level and the candy balance.
 */
#include "game/interface/upgrade/PlayerUpgradeOffer.h"

#include <algorithm>

namespace TALMERIX::UI::PlayerUpgrade {

int PlayerUpgradeOffer::TopLevel(const std::vector<DB::UpgradeData>& rows, int maxLevel, int placeholder) {
    // An empty table gives 0 here, not -1, which keeps the bounds of clamp in order.
    const int last = std::max(static_cast<int>(rows.size()) - 1, 0);
    return maxLevel == placeholder ? last : std::clamp(maxLevel, 0, last);
}

PlayerUpgradeOffer PlayerUpgradeOffer::Of(const std::vector<DB::UpgradeData>& rows, int maxLevel,
                                          int savedLevel, float candy) {
    PlayerUpgradeOffer offer;
    // The default offer is at the top and not affordable, so an empty table sells nothing.
    if (rows.empty()) {
        return offer;
    }
    const int top = std::clamp(maxLevel, 0, static_cast<int>(rows.size()) - 1);
    // With 5 rows and a cap of 10, top is 4, so a saved 7 becomes level 4.
    offer.level = std::clamp(savedLevel, 0, top);
    offer.atTop = offer.level >= top;
    offer.currentValue = rows[static_cast<std::size_t>(offer.level)].Value;
    if (offer.atTop) {
        return offer;
    }
    const DB::UpgradeData& next = rows[static_cast<std::size_t>(offer.level) + 1];
    offer.nextValue = next.Value;
    offer.price = next.Candy;
    offer.affordable = candy >= static_cast<float>(next.Candy);
    return offer;
}

}  // namespace TALMERIX::UI::PlayerUpgrade

/*
 * Checks the pure arithmetic behind a player upgrade row, with no engine or popup. TopLevel first
 * settles how far a table may be climbed. Of then sets a saved level and the candy against that
 * top and answers the values, price and affordability to show.
 */
#include "game/interface/upgrade/PlayerUpgradeOffer.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::DB::UpgradeData;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradeOffer;

// Passed as both the row's own top and the placeholder, it means that no top was set, so the
// table's last row decides.
constexpr int kPlaceholder = 999;

// Six levels: 0 % free, then 5 % more per level at rising prices.
const std::vector<UpgradeData> kSixRows = {{0, 0}, {5, 10}, {10, 20}, {15, 40}, {20, 80}, {25, 160}};

TEST(PlayerUpgradeOfferTest, TheTopLevelIsTheLastRowOrTheRowsOwnLevelWithinTheTable) {
    // Six rows are levels 0 to 5, so the top is 5, not 6.
    EXPECT_EQ(PlayerUpgradeOffer::TopLevel(kSixRows, kPlaceholder, kPlaceholder), 5);
    EXPECT_EQ(PlayerUpgradeOffer::TopLevel(kSixRows, 3, kPlaceholder), 3);
    // A top set past the table would read rows that are not there.
    EXPECT_EQ(PlayerUpgradeOffer::TopLevel(kSixRows, 40, kPlaceholder), 5);
    EXPECT_EQ(PlayerUpgradeOffer::TopLevel({}, kPlaceholder, kPlaceholder), 0);
}

struct OfferCase {
    const char* what;
    int top;
    int saved;
    float candy;
    int level;
    bool atTop;
    float current;
    float next;
    int price;
    bool affordable;
};

class PlayerUpgradeOfferCases : public testing::TestWithParam<OfferCase> {};

TEST_P(PlayerUpgradeOfferCases, ReadsTheLevelAgainstTheTableAndTheCandy) {
    const OfferCase& c = GetParam();
    const PlayerUpgradeOffer offer = PlayerUpgradeOffer::Of(kSixRows, c.top, c.saved, c.candy);
    EXPECT_EQ(offer.level, c.level) << c.what;
    EXPECT_EQ(offer.atTop, c.atTop) << c.what;
    EXPECT_FLOAT_EQ(offer.currentValue, c.current) << c.what;
    EXPECT_FLOAT_EQ(offer.nextValue, c.next) << c.what;
    EXPECT_EQ(offer.price, c.price) << c.what;
    EXPECT_EQ(offer.affordable, c.affordable) << c.what;
}

// Saved levels are clamped into 0 to top: 9 reads as 5 and -2 as 0. At the top, next value and
// price are 0 and nothing is affordable, whatever the candy.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerUpgradeOfferCases,
    testing::Values(OfferCase{"candy exactly the price", 5, 0, 10, 0, false, 0, 5, 10, true},
                    OfferCase{"one candy short", 5, 1, 19.5f, 1, false, 5, 10, 20, false},
                    OfferCase{"at the top with candy to spare", 5, 5, 1000, 5, true, 25, 0, 0, false},
                    OfferCase{"a saved level past the table", 5, 9, 1000, 5, true, 25, 0, 0, false},
                    OfferCase{"a negative saved level", 5, -2, 10, 0, false, 0, 5, 10, true},
                    OfferCase{"a row's own lower top", 2, 2, 1000, 2, true, 10, 0, 0, false}));

TEST(PlayerUpgradeOfferTest, AnEmptyTableOffersNothing) {
    // Saved level 3 falls to 0 because there are no rows to stand on.
    const PlayerUpgradeOffer offer = PlayerUpgradeOffer::Of({}, 0, 3, 1000);
    EXPECT_TRUE(offer.atTop);
    EXPECT_FALSE(offer.affordable);
    EXPECT_EQ(offer.level, 0);
}

}  // namespace

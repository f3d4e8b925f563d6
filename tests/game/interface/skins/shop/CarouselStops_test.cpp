/*
 * Checks the arithmetic that spreads cards evenly over a scroll range from 0 to 1 and finds the
 * card nearest to, or centred at, a position.
 */
#include "game/interface/skins/shop/CarouselStops.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using TALMERIX::UI::CarouselStops;

TEST(CarouselStopsTest, FiveCardsStopAtQuarters) {
    // Four gaps between five cards give 1 / 4 each. Quarters are exact in a float, so comparing
    // the vectors for equality works.
    EXPECT_EQ(CarouselStops::Stops(5), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(CarouselStops::Distance(5), 0.25f);
}

// With no card or a single card there is one stop at 0 and a gap that keeps the centring window finite.
TEST(CarouselStopsTest, NoCardOrOneCardGivesOneStopAtZeroAndNoNaN) {
    for (int cards : {0, 1}) {
        EXPECT_EQ(CarouselStops::Stops(cards), std::vector<float>{0.0f}) << cards << " cards";
        EXPECT_TRUE(std::isfinite(CarouselStops::Distance(cards))) << cards << " cards";
        EXPECT_EQ(CarouselStops::Centred(CarouselStops::Stops(cards), CarouselStops::Distance(cards), 0.0f),
                  0);
    }
}

TEST(CarouselStopsTest, TheNearestStopIsTheFirstOfEquallyNearOnes) {
    const std::vector<float> stops = CarouselStops::Stops(5);
    EXPECT_EQ(CarouselStops::Nearest(stops, 0.3f), 1);
    // 0.125 lies exactly between stops 0 and 0.25, and the lower index wins.
    EXPECT_EQ(CarouselStops::Nearest(stops, 0.125f), 0);
    EXPECT_EQ(CarouselStops::Nearest(stops, 0.9f), 4);
    EXPECT_EQ(CarouselStops::Nearest({}, 0.5f), -1);
}

TEST(CarouselStopsTest, ACardIsCentredOnlyWithinHalfAGap) {
    const std::vector<float> stops = CarouselStops::Stops(5);
    EXPECT_EQ(CarouselStops::Centred(stops, 0.25f, 0.3f), 1);
    EXPECT_EQ(CarouselStops::Centred(stops, 0.25f, 0.74f), 3);
    // Both stops are 0.5 away, beyond half the gap of 0.125, so no card counts as centred.
    EXPECT_EQ(CarouselStops::Centred({0.0f, 1.0f}, 0.25f, 0.5f), -1);
}

}  // namespace

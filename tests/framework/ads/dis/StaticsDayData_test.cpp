/*
 * Checks how sheet rows become single intervals. A group sorts its rows into days, a day lays its
 * rows end to end in their order and turns a running count into a row and a position in it, and a
 * spreading rule decides which positions carry a popup. The objects are built directly, so no
 * fixture, clock or file is involved.
 */
#include "framework/ads/dis/StaticsDayData.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ads/dis/StaticsGroupData.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {
namespace {

using Statics::DISWPData;

// popups comes before reward, and both are plain numbers, so swapping them in a call compiles
// without complaint.
DISWPData Row(int day, int order, int count, int interval, int popups, int reward, int group = 1) {
    DISWPData row;
    row.group = group;
    row.day = day;
    row.order = order;
    row.count = count;
    row.interval = interval;
    row.number_of_popup_shown = popups;
    row.reward_amount = reward;
    return row;
}

// A day with rows of count 3 (one popup) and 5 (two popups), added out of order.
StaticsDayData DayOfThreeAndFive() {
    StaticsDayData day(1);
    const DISWPData second = Row(1, 2, 5, 120, 2, 150);
    const DISWPData first = Row(1, 1, 3, 180, 1, 100);
    day.AddData(&second);
    day.AddData(&first);
    return day;
}

// orderWithinDay is the zero-based index of the row, and position is the expected Count, which
// starts at 1 in each row.
struct IntervalCase {
    int totalCount;
    float interval;
    int orderWithinDay;
    int position;
    bool popup;
};

// The fourth interval is 4 - 3 = 1, the first of the second row. The rows end at 8, so 9 starts a
// repeat of the last row under index 2, and 13 is its fifth place with a popup. From 14 on the
// position keeps growing past 5, to 12 at 20, with no further popup or new index, while the row's
// interval and reward stay.
TEST(StaticsDayDataTest, RowsCoverTheirCountsThenTheLastRowRepeatsWithoutPopupPastItsCount) {
    StaticsDayData day = DayOfThreeAndFive();
    const std::vector<IntervalCase> cases = {
        {1, 180, 0, 1, false},   {2, 180, 0, 2, false}, {3, 180, 0, 3, true},  {4, 120, 1, 1, false},
        {5, 120, 1, 2, true},    {6, 120, 1, 3, false}, {7, 120, 1, 4, false}, {8, 120, 1, 5, true},
        {9, 120, 2, 1, false},   {10, 120, 2, 2, true}, {13, 120, 2, 5, true}, {14, 120, 2, 6, false},
        {20, 120, 2, 12, false},
    };
    for (const IntervalCase& c : cases) {
        const IntervalData data = day.GetIntervalData(c.totalCount);
        EXPECT_EQ(data.Interval, c.interval) << "interstitial " << c.totalCount;
        EXPECT_EQ(data.OrderWithinDay, c.orderWithinDay) << "interstitial " << c.totalCount;
        EXPECT_EQ(data.Count, c.position) << "interstitial " << c.totalCount;
        EXPECT_EQ(data.NeedPopupExposure, c.popup) << "interstitial " << c.totalCount;
        EXPECT_EQ(data.TotalCount, c.totalCount);
        EXPECT_EQ(data.Day, 1);
        EXPECT_EQ(data.Group, 1);
    }
    EXPECT_EQ(day.GetIntervalData(2).RewardAmount, 100);
    EXPECT_EQ(day.GetIntervalData(14).RewardAmount, 150);
}

// The row for day 5 and the null row are both ignored, which leaves day 4 empty and brings out the
// defaults.
TEST(StaticsDayDataTest, ADayWithoutRowsGivesNinetySecondsWithoutPopupOrReward) {
    StaticsDayData day(4);
    const DISWPData otherDay = Row(5, 1, 3, 60, 3, 100);
    day.AddData(&otherDay);
    day.AddData(nullptr);
    const IntervalData data = day.GetIntervalData(1);
    EXPECT_EQ(data.Interval, 90.0f);
    EXPECT_FALSE(data.NeedPopupExposure);
    EXPECT_EQ(data.RewardAmount, 0);
    EXPECT_EQ(data.Count, 0);
}

// positions lists the places, counted from 1, where a popup is due.
struct PopupCase {
    int count;
    int popups;
    std::vector<int> positions;
};

// The lists agree with k * count / popups rounded to the nearest whole number, halves to the even
// one: 6 and 4 give 1.5, 3, 4.5 and 6, hence 2, 3, 4 and 6. Zero or fewer popups give none, and
// more popups than places fill every place.
TEST(StaticsDayDataTest, PopupsAreSpreadOverTheRowWithTheLastInterstitialCarryingOne) {
    const std::vector<PopupCase> cases = {
        {5, 0, {}},           {5, -1, {}},          {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, 9, {1, 2, 3, 4}}, {5, 2, {2, 5}},       {3, 1, {3}},
        {5, 3, {2, 3, 5}},    {6, 4, {2, 3, 4, 6}},
    };
    for (const PopupCase& c : cases) {
        const DISWPData row = Row(1, 1, c.count, 60, c.popups, 10);
        std::vector<int> due;
        // Goes one place past the count to show that no popup is due there.
        for (int position = 1; position <= c.count + 1; ++position) {
            if (StaticsDayData::CalcNeedPopupExposure(row, position)) {
                due.push_back(position);
            }
        }
        EXPECT_EQ(due, c.positions) << "count " << c.count << ", popups " << c.popups;
    }
}

// Sorted, the days are 3, 5 and 7, and GetData takes a place in that order, not a day number: 2
// gives day 5. Places below the first or past the last are held to the ends, so 0 gives day 3 and
// 9 gives day 7.
TEST(StaticsGroupDataTest, DaysActAsAnOrderAndThePastLastDayRepeats) {
    StaticsGroupData group(2);
    const std::vector<DISWPData> rows = {Row(7, 1, 2, 70, 0, 0, 2), Row(3, 1, 2, 30, 0, 0, 2),
                                         Row(3, 1, 2, 99, 0, 0, 1), Row(5, 1, 2, 50, 0, 0, 2)};
    for (const DISWPData& row : rows) {
        group.AddData(&row);
    }
    // This is the number of days, not the highest day number, which is 7.
    EXPECT_EQ(group.LastDay(), 3);
    EXPECT_EQ(group.GetData(1)->Day, 3);
    EXPECT_EQ(group.GetData(2)->Day, 5);
    EXPECT_EQ(group.GetData(3)->Day, 7);
    EXPECT_EQ(group.GetData(9)->Day, 7);
    EXPECT_EQ(group.GetData(0)->Day, 3);
    // The group 1 row for the same day has an interval of 99, so 30 shows that it was left out.
    EXPECT_EQ(group.GetData(1)->GetIntervalData(1).Interval, 30.0f);
}

}  // namespace
}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

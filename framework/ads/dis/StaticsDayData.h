#pragma once

#include <cstdint>
#include <vector>

#include "framework/ads/dis/IStaticDayData.h"
#include "framework/app/statics/DISWPData.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The sheet rows of one day of one group: consecutive runs of intervals, in the rows' order.
class StaticsDayData : public IStaticDayData {
public:
    // The interval of a day without rows.
    static constexpr float kDefaultInterval = 90.0f;

    std::int32_t Day = 0;

    explicit StaticsDayData(std::int32_t day) : Day(day) {}

    // Adds a copy of `row`; a null row or one of another day is ignored.
    void AddData(const Statics::DISWPData* row);
    // The row covering the `totalCount`-th interstitial; past the last row its interval repeats, with the
    // position counted on from the row's start and no popup once it passes the row's count.
    IntervalData GetIntervalData(std::int32_t totalCount) override;
    // Whether the reward popup comes before the `position`-th (1-based) interstitial of `row`: its popups
    // are spread evenly over its count, the last interstitial carrying one.
    static bool CalcNeedPopupExposure(const Statics::DISWPData& row, std::int32_t position);
    const std::vector<Statics::DISWPData>& Rows() const { return _rows; }

private:
    std::vector<Statics::DISWPData> _rows;
    bool _sorted = false;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

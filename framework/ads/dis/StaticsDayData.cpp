/*
 * Collects the rows of one day and works out which of them covers the n-th interstitial and
 * whether a popup precedes it. Adding a row only appends it and marks the list unsorted; the next
 * lookup sorts, walks the row counts, then puts the leftover position to the popup rule.
 */
#include "framework/ads/dis/StaticsDayData.h"

#include <algorithm>
#include <cmath>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

void StaticsDayData::AddData(const Statics::DISWPData* row) {
    if (row == nullptr || row->day != Day) {
        return;
    }
    _rows.push_back(*row);
    _sorted = false;
}

IntervalData StaticsDayData::GetIntervalData(std::int32_t totalCount) {
    if (_rows.empty()) {
        return IntervalData(kDefaultInterval, false, 0, 0, 0, 0, 0, 0);
    }
    if (!_sorted) {
        // A stable sort keeps rows of equal order in the sequence they were added.
        std::stable_sort(
            _rows.begin(), _rows.end(),
            [](const Statics::DISWPData& a, const Statics::DISWPData& b) { return a.order < b.order; });
        _sorted = true;
    }
    std::int32_t remaining = totalCount;
    std::size_t index = 0;
    // With counts 3 and 5, number 4 ends at index 1, position 1; number 10 ends at index 2,
    // position 2, and falls back on the last row.
    while (index < _rows.size() && _rows[index].count < remaining) {
        remaining -= _rows[index].count;
        ++index;
    }
    const Statics::DISWPData& row = _rows[std::min(index, _rows.size() - 1)];
    const bool needPopup = remaining <= row.count && CalcNeedPopupExposure(row, remaining);
    return IntervalData(static_cast<float>(row.interval), needPopup, row.reward_amount, row.group, row.day,
                        static_cast<std::int32_t>(index), remaining, totalCount);
}

bool StaticsDayData::CalcNeedPopupExposure(const Statics::DISWPData& row, std::int32_t position) {
    const std::int32_t n = row.number_of_popup_shown;
    if (n <= 0 || row.count < position) {
        return false;
    }
    if (n >= row.count) {
        return true;
    }
    // For a count of 10 and 3 popups the candidates 3.33, 6.67 and 10 round to positions 3, 7 and
    // 10.
    for (std::int32_t i = 1; i <= n; ++i) {
        const float candidate = static_cast<float>(i) * static_cast<float>(row.count) / static_cast<float>(n);
        if (static_cast<std::int32_t>(std::nearbyint(candidate)) == position) {
            return true;
        }
    }
    return false;
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/dis/StaticsDayData.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/app/statics/DISWPData.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The sheet rows of one test group, by day. Day numbers act as an order: the n-th day of play uses the
// n-th smallest day number, and from the last one on the last day repeats.
class StaticsGroupData {
public:
    std::int32_t Group = 0;

    explicit StaticsGroupData(std::int32_t group) : Group(group) {}

    // Adds `row` to its day, made on first sight; a null row or one of another group is ignored.
    void AddData(const Statics::DISWPData* row);
    // How many distinct days the group has.
    std::int32_t LastDay() const { return static_cast<std::int32_t>(_days.size()); }
    // The day of the `day`-th day of play, `day` clamped to 1 .. LastDay; null when the group has no day.
    std::shared_ptr<StaticsDayData> GetData(std::int32_t day);

private:
    // "day: <day>,  LastDay: <last day>".
    std::string DayText(std::int32_t day) const;
    static Util::LogClassPrinter& Printer();

    std::map<std::int32_t, std::shared_ptr<StaticsDayData>> _dayByNumber;
    // In the order first met, sorted by day number on first lookup.
    std::vector<std::shared_ptr<StaticsDayData>> _days;
    bool _sorted = false;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

/*
 * Sorts a group's rows into day objects and finds the one for a given day of play. A map by day
 * number and a list share the same objects: the map serves adding, the list, once sorted, serves
 * lookup by position.
 */
#include "framework/ads/dis/StaticsGroupData.h"

#include <algorithm>
#include <string>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

void StaticsGroupData::AddData(const Statics::DISWPData* row) {
    if (row == nullptr || row->group != Group) {
        return;
    }
    // A new slot starts with a null pointer, so it must be filled before the row is passed on.
    auto [slot, added] = _dayByNumber.try_emplace(row->day);
    if (added) {
        slot->second = std::make_shared<StaticsDayData>(row->day);
        _days.push_back(slot->second);
        _sorted = false;
    }
    slot->second->AddData(row);
}

std::shared_ptr<StaticsDayData> StaticsGroupData::GetData(std::int32_t day) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("GetData");
    log.Begin(DayText(day));
    if (_days.empty()) {
        log.Stop("no day");
        return nullptr;
    }
    if (!_sorted) {
        std::stable_sort(_days.begin(), _days.end(),
                         [](const auto& a, const auto& b) { return a->Day < b->Day; });
        _sorted = true;
    }
    // The empty check above guarantees a last day of at least 1. With day numbers 1, 3 and 7, day
    // of play 2 gives number 3 and day 9 gives number 7.
    const std::int32_t clamped = std::clamp(day, 1, LastDay());
    log.End(DayText(clamped));
    return _days[static_cast<std::size_t>(clamped - 1)];
}

std::string StaticsGroupData::DayText(std::int32_t day) const {
    return "day: " + std::to_string(day) + ",  LastDay: " + std::to_string(LastDay());
}

Util::LogClassPrinter& StaticsGroupData::Printer() {
    static Util::LogClassPrinter printer("FT.DISWP.StaticsGroupData", "#e05fff");
    return printer;
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup

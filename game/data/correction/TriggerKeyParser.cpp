/*
 * Splits a trigger key at its underscores, joins the pieces back into enum member names and lets
 * the enum lookups decide whether those exist. A key that fits neither shape gives an empty result
 * instead of an error. Both readers share the split and the range check on the pad kind, and
 * WorkerKey goes the other way, from slot and kind to text.
 */
#include "game/data/correction/TriggerKeyParser.h"

#include <vector>

#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Text.h"

namespace TALMERIX::Data::Correction {

namespace {

using Azurel::TriggerType;

std::vector<std::string_view> Parts(std::string_view key) {
    return platform::Text::Split(key, '_');
}

// The range test compares enum values, so a TriggerType member placed between `first` and `last`
// is accepted as well.
std::optional<TriggerType> TypeIn(const std::string& name, TriggerType first, TriggerType last) {
    const std::optional<TriggerType> type = platform::Enum<TriggerType>::Parse(name);
    if (!type || *type < first || *type > last) {
        return std::nullopt;
    }
    return type;
}

std::optional<FacilityKeys> FacilityOf(const std::vector<std::string_view>& parts) {
    if (const auto single = platform::Enum<FacilityKeys>::Parse(parts[0])) {
        return single;
    }
    // Three parts are needed so that the pad kind is not taken for part of the name:
    // "GoodsShop_01_Lv1" gives "GoodsShop_01" and leaves "Lv1".
    if (parts.size() < 3) {
        return std::nullopt;
    }
    return platform::Enum<FacilityKeys>::Parse(std::string(parts[0]) + "_" + std::string(parts[1]));
}

}  // namespace

std::optional<TriggerKeyParser::FacilityTrigger> TriggerKeyParser::Facility(std::string_view key) {
    const std::vector<std::string_view> parts = Parts(key);
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const std::optional<FacilityKeys> facility = FacilityOf(parts);
    const std::optional<TriggerType> type =
        TypeIn("_" + std::string(parts.back()), TriggerType::_Unlock, TriggerType::_Staff);
    if (!facility || !type) {
        return std::nullopt;
    }
    return FacilityTrigger{*facility, *type};
}

std::optional<TriggerKeyParser::WorkerTrigger> TriggerKeyParser::Worker(std::string_view key) {
    const std::vector<std::string_view> parts = Parts(key);
    const std::string_view first = parts[0];
    const std::size_t zero = first.find('0');
    // "Clean01Worker_Unlock" has its zero at index 5, giving "Clean", "Worker01" and
    // "Worker_Unlock".
    if (parts.size() < 2 || zero == std::string_view::npos || zero + 1 >= first.size()) {
        return std::nullopt;
    }
    const auto workType = platform::Enum<Enums::WorkType>::Parse(first.substr(0, zero));
    const auto workCount =
        platform::Enum<Enums::WorkCount>::Parse("Worker0" + std::string(1, first[zero + 1]));
    const std::optional<TriggerType> type =
        TypeIn("Worker_" + std::string(parts[1]), TriggerType::Worker_Unlock, TriggerType::Worker_Lv3);
    if (!workType || !workCount || !type) {
        return std::nullopt;
    }
    return WorkerTrigger{{*workType, *workCount}, *type};
}

std::string TriggerKeyParser::WorkerKey(const DB::StageData::WorkerSlot& slot, Azurel::TriggerType type) {
    // The slot's number counts from 0, so value 0 is written as "01".
    return platform::Enum<Enums::WorkType>::Name(slot.first) + "0" +
           std::to_string(static_cast<int>(slot.second) + 1) + platform::Enum<TriggerType>::Name(type);
}

}  // namespace TALMERIX::Data::Correction

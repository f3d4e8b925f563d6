#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"

namespace Orrivane::Core::AnalyticsV2 {

// Builds a parameter list one name and value at a time.
template <typename TParam, typename TValue>
class CustomEventParamGroup {
public:
    // The parameters added so far.
    std::vector<TParam> _list;

    // Appends a parameter.
    void Add(std::string name, TValue value) {
        TParam param;
        param.Name = std::move(name);
        param.Value = std::move(value);
        _list.push_back(std::move(param));
    }
    // The group's own list, not a copy: later additions show in it.
    std::vector<TParam>& ToList() { return _list; }
};

using CustomEventLongParamGroup = CustomEventParamGroup<CustomEventLongParam, std::int64_t>;
using CustomEventStringParamGroup = CustomEventParamGroup<CustomEventStringParam, std::string>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<CustomEventDoubleParam, double>;

}  // namespace Orrivane::Core::AnalyticsV2

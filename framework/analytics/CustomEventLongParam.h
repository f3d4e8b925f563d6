#pragma once

#include <cstdint>

#include "framework/analytics/CustomEventParam.h"

namespace Orrivane::Core::AnalyticsV2 {

// One named parameter with a 64-bit integer value.
struct CustomEventLongParam : CustomEventParam<std::int64_t> {
    using CustomEventParam::CustomEventParam;
};

}  // namespace Orrivane::Core::AnalyticsV2

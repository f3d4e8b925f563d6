#pragma once

#include "framework/analytics/CustomEventParam.h"

namespace Orrivane::Core::AnalyticsV2 {

// One named parameter with a double value.
struct CustomEventDoubleParam : CustomEventParam<double> {
    using CustomEventParam::CustomEventParam;
};

}  // namespace Orrivane::Core::AnalyticsV2

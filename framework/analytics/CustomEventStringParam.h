#pragma once

#include <string>

#include "framework/analytics/CustomEventParam.h"

namespace Orrivane::Core::AnalyticsV2 {

// One named parameter with a text value.
struct CustomEventStringParam : CustomEventParam<std::string> {
    using CustomEventParam::CustomEventParam;
};

}  // namespace Orrivane::Core::AnalyticsV2

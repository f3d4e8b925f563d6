#pragma once

#include <string>

namespace Orrivane::Core::AnalyticsV2 {

// One named event parameter with a double value.
struct CustomEventDoubleParam {
    // The parameter name.
    std::string name;
    // The parameter value.
    double value = 0.0;
};

}  // namespace Orrivane::Core::AnalyticsV2

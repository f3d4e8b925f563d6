#pragma once

#include <cstdint>
#include <string>

namespace Orrivane::Core::AnalyticsV2 {

// One named event parameter with a 64-bit integer value.
struct CustomEventLongParam {
    // The parameter name.
    std::string name;
    // The parameter value.
    std::int64_t value = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2

#pragma once

#include <string>
#include <utility>

namespace Orrivane::Core::AnalyticsV2 {

// One named parameter of a custom event or a user property.
template <typename T>
struct CustomEventParam {
    // The parameter name.
    std::string Name;
    // The parameter value.
    T Value{};

    CustomEventParam() = default;
    CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}
};

}  // namespace Orrivane::Core::AnalyticsV2

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orrivane::Core::AnalyticsV2 {

// Named text values in order, where a later value of a name takes the earlier one's place: the parameter
// maps of the live-ops service.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// Sets `name` to `value`: in place when the name is there, else at the end.
inline void SetParameter(TextParameters& parameters, const std::string& name, std::string value) {
    for (auto& [key, old] : parameters) {
        if (key == name) {
            old = std::move(value);
            return;
        }
    }
    parameters.emplace_back(name, std::move(value));
}

}  // namespace Orrivane::Core::AnalyticsV2

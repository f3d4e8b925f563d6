#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

// One named parameter of an app-analytics event: text, integer or floating-point.
struct AnalyticsParameter {
    std::string name{};
    std::variant<std::string, std::int64_t, double> value{};
};

inline void to_json(nlohmann::json& out, const AnalyticsParameter& parameter) {
    out = nlohmann::json::object();
    std::visit([&](const auto& value) { out[parameter.name] = value; }, parameter.value);
}

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One attribution event: its token, an optional revenue and callback parameters.
struct AttributionEvent {
    std::string token{};
    std::optional<double> revenue{};
    std::string currency{};
    std::vector<std::pair<std::string, std::string>> callbackParameters{};
};

inline void to_json(nlohmann::json& out, const AttributionEvent& event) {
    out = {{"token", event.token}, {"callbackParameters", event.callbackParameters}};
    if (event.revenue) {
        out["revenue"] = *event.revenue;
        out["currency"] = event.currency;
    }
}

}  // namespace platform

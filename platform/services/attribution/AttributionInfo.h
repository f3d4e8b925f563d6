#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// What the attribution service found about the install; each value may be absent.
struct AttributionInfo {
    // The service's id of this install.
    std::optional<std::string> adid{};
    std::optional<std::string> network{};
    std::optional<std::string> campaign{};
};

inline void to_json(nlohmann::json& out, const AttributionInfo& info) {
    const auto text = [](const std::optional<std::string>& value) {
        return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    };
    out = {{"adid", text(info.adid)}, {"network", text(info.network)}, {"campaign", text(info.campaign)}};
}

}  // namespace platform

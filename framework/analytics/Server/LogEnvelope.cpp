#include "framework/analytics/Server/LogEnvelope.h"

#include <nlohmann/json.hpp>

#include "framework/util/StringExtensions.h"

namespace Orrivane::Analytics::Server {

// The bundle id and table name are quoted and escaped by the JSON library, while the records go in
// as they are and so must already be valid JSON.
std::string LogEnvelope::Text(const std::string& bundleId) const {
    return "{\"api_v\":" + std::to_string(API_VERSION) + ",\"bundle_id\":" + nlohmann::json(bundleId).dump() +
           ",\"t_id\":" + nlohmann::json(platform::Enum<ETableType>::Name(table)).dump() + ",\"data\":[" +
           Util::StringExtensions::Join(records) + "]}";
}

}  // namespace Orrivane::Analytics::Server

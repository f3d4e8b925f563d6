#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Where the attribution service counts what it is sent.
enum class AttributionEnvironment { Sandbox, Production };
// How much the attribution SDK logs.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

NLOHMANN_JSON_SERIALIZE_ENUM(AttributionEnvironment, {{AttributionEnvironment::Sandbox, "Sandbox"},
                                                      {AttributionEnvironment::Production, "Production"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AttributionLogLevel, {{AttributionLogLevel::Verbose, "Verbose"},
                                                   {AttributionLogLevel::Debug, "Debug"},
                                                   {AttributionLogLevel::Info, "Info"},
                                                   {AttributionLogLevel::Warn, "Warn"},
                                                   {AttributionLogLevel::Error, "Error"},
                                                   {AttributionLogLevel::Assert, "Assert"},
                                                   {AttributionLogLevel::Suppress, "Suppress"}})

// How the attribution SDK is started.
struct AttributionConfig {
    // The app token of the build (a secret: never journalled).
    std::string appToken{};
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Error;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    // The app secret: secret id and four info numbers (a secret: never journalled).
    std::optional<std::array<std::int64_t, 5>> appSecret{};
};

// What may be journalled of a configuration: everything but the token and the secret.
inline void to_json(nlohmann::json& out, const AttributionConfig& config) {
    out = {{"hasAppToken", !config.appToken.empty()},
           {"environment", config.environment},
           {"logLevel", config.logLevel},
           {"sendInBackground", config.sendInBackground},
           {"eventBuffering", config.eventBuffering},
           {"launchDeferredDeeplink", config.launchDeferredDeeplink},
           {"hasAppSecret", config.appSecret.has_value()}};
}

}  // namespace platform

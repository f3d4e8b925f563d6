#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orrivane::LaunchOps::Util {

// Remote-configuration values by key from the static remote-configuration table. Every reader answers
// 0 (or the empty text) for a missing key, an empty value or one that does not parse, so a sheet that
// lacks a row never stops the caller.
class StringExtension {
public:
    // The value text of `key`; empty when there is no entry.
    static std::string RemoteConfigToString(std::string_view key);
    // The value by the integer rule.
    static std::int32_t RemoteConfigToInt(std::string_view key);
    static std::int64_t RemoteConfigToLong(std::string_view key);
    // The value by the en-US float rule.
    static float RemoteConfigToFloat(std::string_view key);
    static double RemoteConfigToDouble(std::string_view key);
};

}  // namespace Orrivane::LaunchOps::Util

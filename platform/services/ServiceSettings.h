#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"

namespace platform {

// How the simulated services behave, and the keys and addresses the framework hands to the real ones:
// assets/Settings/services.json, with a file of the same name in the persistent-data folder laid over it
// (a JSON merge patch: its members replace the shipped ones, null removes one). Read once per start.
// Main thread.
class ServiceSettings {
public:
    // The value at `path` ("store/purchaseDelay"), or `fallback` when it is missing or of another type.
    template <typename T>
    static T Get(std::string_view path, T fallback);
    // The whole merged document.
    static const nlohmann::json& Document();
    // Forgets what was read, so that the next lookup reads both files again (a fresh start).
    static void Reload();

    // The shipped settings file.
    static std::filesystem::path assetsFile();
    // The override in the persistent-data folder.
    static std::filesystem::path overrideFile();

private:
    // The value at `path`, or null when there is none.
    static const nlohmann::json* Find(std::string_view path);
};

template <typename T>
T ServiceSettings::Get(std::string_view path, T fallback) {
    const nlohmann::json* value = Find(path);
    if (value == nullptr) {
        return fallback;
    }
    try {
        return value->get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Service setting \"" + std::string(path) + "\" has the wrong type; using the default.");
        return fallback;
    }
}

}  // namespace platform

/*
 * Reads two JSON files, lays the second over the first and keeps the merged document in a
 * function-local static until Reload. Lookups walk that document by a slash-separated path.
 * References and pointers into it die with Reload.
 */
#include "platform/services/ServiceSettings.h"

#include <optional>

#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "services.json";

std::optional<json>& Cache() {
    static std::optional<json> cache;
    return cache;
}

// The file's object; an empty object when it is missing, and (logged) when it is not a JSON object.
json ReadObject(const std::filesystem::path& file) {
    const auto text = Files::ReadAllText(file);
    if (!text) {
        return json::object();
    }
    // With exceptions turned off, broken text parses to a discarded value, which is no object
    // either, so the one check below covers both cases.
    json parsed = json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        Log::Error("Service settings \"" + file.string() + "\" are not a JSON object; they are ignored.");
        return json::object();
    }
    return parsed;
}

}  // namespace

const json& ServiceSettings::Document() {
    auto& cache = Cache();
    if (!cache) {
        cache = ReadObject(assetsFile());
        cache->merge_patch(ReadObject(overrideFile()));
    }
    return *cache;
}

void ServiceSettings::Reload() {
    Cache().reset();
}

std::filesystem::path ServiceSettings::assetsFile() {
    return Paths::assetsPath() / "Settings" / kFileName;
}

std::filesystem::path ServiceSettings::overrideFile() {
    return Paths::persistentDataPath() / kFileName;
}

const json* ServiceSettings::Find(std::string_view path) {
    const json& document = Document();
    // The path "store/purchaseDelay" becomes the JSON pointer "/store/purchaseDelay", one step per
    // member.
    const json::json_pointer pointer("/" + std::string(path));
    return document.contains(pointer) ? &document.at(pointer) : nullptr;
}

}  // namespace platform

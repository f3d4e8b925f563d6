#include "platform/core/storage/PlayerPrefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/JsonFloat.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/RecordFile.h"

namespace platform {

namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

constexpr const char* kFileName = "prefs.json";

struct PrefsState {
    // Recursive: loading logs, and a log hook on this same thread may read a preference meanwhile (it sees
    // the store as it is at that moment).
    std::recursive_mutex mutex;
    Store values;
    bool loaded = false;
};

PrefsState& State() {
    static PrefsState* const state = new PrefsState;
    return *state;
}

// JSON has no NaN or infinity; those floats are stored as these texts.
json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return JsonFloat(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return NAN;
        }
        if (text == "Infinity") {
            return INFINITY;
        }
        if (text == "-Infinity") {
            return -INFINITY;
        }
        return std::nullopt;
    }
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (std::fabs(number) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<int> IntFromJson(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(number))
                                                             : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= INT_MIN && number <= INT_MAX ? std::optional<int>(static_cast<int>(number))
                                                      : std::nullopt;
    }
    return std::nullopt;
}

// The file is {"<key>": {"type": "int" | "float" | "string", "value": ...}, ...}.
std::string Serialize(const Store& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        json entry;
        if (const int* number = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", FloatToJson(*real)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        document[key] = std::move(entry);
    }
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::string> CheckPrefs(const std::string& text) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return "it is not valid JSON";
    }
    if (!document.is_object()) {
        return "it is not a JSON object";
    }
    return std::nullopt;
}

// One entry's value; nullopt when it is not a typed value.
std::optional<Value> ParseEntry(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string()) {
        return std::nullopt;
    }
    const auto& type = entry["type"].get_ref<const std::string&>();
    const json& value = entry["value"];
    if (type == "int") {
        return IntFromJson(value);
    }
    if (type == "float") {
        return FloatFromJson(value);
    }
    if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// The values of a checked file, entry by entry; the keys of entries that are no typed value go to
// `dropped`.
Store Parse(const std::string& text, std::vector<std::string>& dropped) {
    Store values;
    const json document = json::parse(text);
    for (const auto& [key, entry] : document.items()) {
        if (std::optional<Value> value = ParseEntry(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            dropped.push_back(key);
        }
    }
    return values;
}

RecordFile PrefsFile() {
    return RecordFile(PlayerPrefs::filePath(), CheckPrefs);
}

void LoadLocked(PrefsState& state) {
    state.values.clear();
    state.loaded = true;
    // The store is the first reader of the persistent-data folder, so it clears what killed writes left.
    Files::ClearStaleTemporaries(Paths::persistentDataPath());
    const RecordFile file = PrefsFile();
    // A missing file is a first start; a damaged one has been moved aside and logged.
    const RecordFile::Loaded loaded = file.Load();
    if (loaded.source == RecordFile::Source::New) {
        return;
    }
    std::vector<std::string> dropped;
    state.values = Parse(loaded.text, dropped);
    for (const std::string& key : dropped) {
        Log::Warning("The preference \"" + key + "\" is not a typed value; it is dropped.");
    }
    if (!dropped.empty()) {
        file.KeepAside(loaded.text, std::to_string(dropped.size()) + " preference(s) dropped");
    }
}

// The store, loaded from the file on first use; the caller holds the lock.
Store& Values(PrefsState& state) {
    if (!state.loaded) {
        LoadLocked(state);
    }
    return state.values;
}

template <typename T>
T GetTyped(std::string_view key, T defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& values = Values(state);
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* typed = std::get_if<T>(&found->second);
    return typed ? *typed : defaultValue;
}

void SetValue(std::string_view key, Value value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& values = Values(state);
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& values = Values(state);
    return values.find(key) != values.end();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<int>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    SetValue(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<float>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    SetValue(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetValue(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& values = Values(state);
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Nothing to read first: whatever the file holds is dropped anyway.
    state.values.clear();
    state.loaded = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Loaded first, so that a Save before any other use keeps the file's values instead of writing none.
    const std::string text = Serialize(Values(state));
    return PrefsFile().Save(text);
}

void PlayerPrefs::Load() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    LoadLocked(state);
}

std::filesystem::path PlayerPrefs::filePath() {
    return Paths::persistentDataPath() / kFileName;
}

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/app/statics/IParser.h"

namespace Orrivane::Statics {

// Loads the static tables shipped in the resources: the version list "text/statics/versions" names each
// table and its version, and "text/statics/<table>_<version>" holds it. Synchronous: the store is full
// before Load returns.
class Helper {
public:
    static constexpr const char* POST_FIX = ".json";
    static constexpr const char* VERSION = "versions";
    static constexpr const char* DATA = "data";
    static constexpr const char* SEP = "/";

    // Told whether the version list was found.
    using LoadingListener = std::function<void(bool isSuccess)>;

    // The one loader; made by Init.
    static inline std::unique_ptr<Helper> singleton;
    // The table names and versions last loaded.
    static inline std::optional<nlohmann::ordered_json> staticVersionSet;

    // Makes the loader with the parser the tables go to; a second call replaces it.
    static void Init(std::unique_ptr<IParser> parser);
    // Loads every table from the resources, then tells `callback` (when given) whether the list was found.
    static void Load(const LoadingListener& callback);
    // Loads every listed table; false when the version list is missing or is not a JSON object.
    static bool LoadFromResources();
    // The text of one table version; false when the build ships none.
    static bool LoadData(const std::string& fileName, int version, std::string& loadedString);
    // The statics root of the realtime database, then "/" and the build code.
    static std::string URL();
    // The JSON text of the loaded version list, or "" when none is loaded.
    static std::string staticVersions();

private:
    // A table's version: a JSON number or a numeric text.
    static int VersionOf(const nlohmann::ordered_json& value);

    std::unique_ptr<IParser> _parser;
};

}  // namespace Orrivane::Statics

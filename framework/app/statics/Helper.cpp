/*
 * Reads the version list from the resources, then each table it names, and passes every table's
 * text to the parser given to Init. Init has to run before Load, because without a parser the
 * tables are read and dropped while Load still reports success. The parsed list stays in
 * staticVersionSet, where staticVersions reads it.
 */
#include "framework/app/statics/Helper.h"

#include "framework/app/BuildSetting.h"
#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Statics {

void Helper::Init(std::unique_ptr<IParser> parser) {
    singleton = std::make_unique<Helper>();
    singleton->_parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    const bool isSuccess = LoadFromResources();
    if (callback) {
        callback(isSuccess);
    }
}

bool Helper::LoadFromResources() {
    const std::optional<std::string> text =
        platform::Resources::LoadText(std::string("text") + SEP + "statics" + SEP + VERSION);
    if (!text) {
        return false;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the check below.
    auto versions = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!versions.is_object()) {
        platform::Log::Error(
            "[Orrivane.Statics.Helper.LoadFromResources] STOP | The version list is not a JSON object");
        return false;
    }
    staticVersionSet = versions;
    // ordered_json keeps the order of the list, so tables reach the parser in that order. A table
    // that cannot be loaded is skipped and does not change the result.
    for (const auto& [name, version] : versions.items()) {
        std::string table;
        if (LoadData(name, VersionOf(version), table) && singleton && singleton->_parser) {
            singleton->_parser->ParseStatic(name, table);
        }
    }
    return true;
}

bool Helper::LoadData(const std::string& fileName, int version, std::string& loadedString) {
    // An entry "RemoteConfig": 3 in the list leads to "text/statics/RemoteConfig_3".
    const std::string path =
        std::string("text") + SEP + "statics" + SEP + fileName + "_" + std::to_string(version);
    std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        return false;
    }
    loadedString = *std::move(text);
    return true;
}

std::string Helper::URL() {
    return BuildTools::BuildSetting::FIREBASE_URL() + SEP + BuildTools::BuildSetting::CODE();
}

std::string Helper::staticVersions() {
    return staticVersionSet ? staticVersionSet->dump() : "";
}

int Helper::VersionOf(const nlohmann::ordered_json& value) {
    if (value.is_number()) {
        return value.get<int>();
    }
    // A value that is neither number nor text is treated like an empty text.
    return Util::CollectionExtensions::IntValue(value.is_string() ? value.get<std::string>() : "", 0);
}

}  // namespace Orrivane::Statics

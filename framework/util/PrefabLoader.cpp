/*
 * Resolves a component type and a numeric id to a loaded template. Registration fills a map from
 * type to path format; a load looks up the format, puts the id into it and lets the caller's
 * function pick the component from the loaded object. A type's format must therefore be registered
 * before its first load. Load itself does not consult the template cache, which GetPrefab handles.
 */
#include "framework/util/PrefabLoader.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Util {
namespace {

// `format` with every "{0}" replaced by the id.
std::string FormatPath(const std::string& format, int id) {
    std::string path = format;
    const std::string text = platform::Number::ToString(id);
    // The search resumes behind the inserted digits: "ui/{0}/icon_{0}" with id 12 is searched
    // again from position 5 and ends as "ui/12/icon_12".
    for (std::size_t at = path.find("{0}"); at != std::string::npos;
         at = path.find("{0}", at + text.size())) {
        path.replace(at, 3, text);
    }
    return path;
}

}  // namespace

PrefabLoader& PrefabLoader::Instance() {
    static PrefabLoader instance;
    return instance;
}

void PrefabLoader::AddResourcePathes(std::span<const std::type_index> types,
                                     std::span<const std::string> pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        platform::Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A type listed twice in one call ends with its last format.
        _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
    }
}

platform::Component* PrefabLoader::Load(std::type_index type, const std::string& typeName, int id,
                                        platform::Component* (*pick)(platform::GameObject&)) {
    const auto format = _resourcePathSet.find(type);
    if (format == _resourcePathSet.end()) {
        platform::Log::Error(
            "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
            typeName);
        return nullptr;
    }
    const std::string path = FormatPath(format->second, id);
    platform::GameObject* loaded = platform::Resources::Load(path);
    // A missing object and an object without the wanted component both end as nullptr and share
    // the error below.
    platform::Component* prefab = loaded != nullptr ? pick(*loaded) : nullptr;
    if (prefab == nullptr) {
        platform::Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + typeName +
                             ",  path: " + path);
    }
    return prefab;
}

}  // namespace Orrivane::Util

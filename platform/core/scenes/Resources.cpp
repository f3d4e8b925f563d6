/*
 * Loads assets by path and keeps them in one process-wide cache that has no lock. A template goes
 * from file to JSON document to objects built in the world, and the cache holds only a Ref to it,
 * whereas it owns settings objects outright. The document comes from the read-ahead if
 * PrepareTemplates asked for it, and is otherwise read on the spot; once built from, it goes to a
 * bin that is emptied on another thread. UnloadAll settles this background work first and then
 * drops the cached assets.
 */
#include "platform/core/scenes/Resources.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/ResourceReadAhead.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/scenes/World.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

// The extension is appended as text, not replaced, so a dot in the name survives: "Maps/v1.2"
// gives Maps/v1.2.json.
std::filesystem::path FileOf(const std::string& path) {
    return Paths::resourcesPath() / (path + ".json");
}

// Documents of templates already built, waiting to be freed, and the freeing of the batch before.
struct DocumentBin {
    std::vector<nlohmann::json> documents;
    std::future<void> freeing;
};

// A template's Ref tests false once its object is destroyed, so an entry here doesn't prove that
// the template still exists. Erasing a settings entry deletes the object.
struct Cache {
    std::map<std::string, Ref<GameObject>> templates;
    std::map<std::string, std::unique_ptr<ScriptableObject>> settings;
    ResourceReadAhead readAhead;
    DocumentBin bin;
};

// Built at the first call, since it is a function-local static.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Settings assets hold no references to scene objects, so their references resolve to nothing.
class NoReferences final : public ReferenceTable {
public:
    Object* Resolve(const nlohmann::json&) const override { return nullptr; }
    nlohmann::json Describe(const Object&) const override { return nullptr; }
};

// The document of a file as read, with what was wrong with it logged.
std::optional<nlohmann::json> Logged(ResourceReadAhead::File read) {
    // A worker only stores its error; the message is logged when a load takes the reading.
    if (!read.error.empty()) {
        Log::Error(read.error);
    }
    return std::move(read.document);
}

std::optional<nlohmann::json> ReadJson(const std::string& path) {
    return Logged(ResourceReadAhead::Read(path, FileOf(path)));
}

// Freeing a parsed template node by node costs the main thread about half as much as building from it,
// so the documents are freed on a thread, a batch at a time (a thread for each would cost about what it
// saves). Without a thread to be had, a batch is freed here.
void Discard(nlohmann::json document) {
    constexpr std::size_t kBatch = 16;
    DocumentBin& bin = TheCache().bin;
    bin.documents.push_back(std::move(document));
    // Fifteen documents just pile up; the sixteenth sends them all off together.
    if (bin.documents.size() < kBatch) {
        return;
    }
    std::vector<nlohmann::json> batch = std::move(bin.documents);
    // A moved-from vector is valid but not guaranteed empty, so it is cleared for the next batch.
    bin.documents.clear();
    try {
        // Replacing a future made by std::async waits for its task, so if the batch before is
        // still being freed, the caller waits here until it is done.
        bin.freeing = std::async(std::launch::async, [batch = std::move(batch)]() mutable { batch.clear(); });
    } catch (const std::system_error&) {
        // The batch is freed as it goes out of scope.
    }
}

}  // namespace

GameObject* Resources::Load(const std::string& path) {
    Cache& cache = TheCache();
    // An entry whose object was destroyed counts as missing: the template is built again and its
    // entry overwritten.
    if (const auto found = cache.templates.find(path); found != cache.templates.end() && found->second) {
        return found->second.Get();
    }
    GameObject* loaded = LoadTemplate(path);
    // A failure is not cached, so the next Load of the path tries the file again.
    if (loaded != nullptr) {
        cache.templates[path] = Ref<GameObject>(loaded);
    }
    return loaded;
}

GameObject* Resources::LoadTemplate(const std::string& path) {
    // Take hands the reading over for good and waits if a worker is still on it. A template that
    // is destroyed and loaded again is therefore read afresh, unless it was prepared anew.
    std::optional<ResourceReadAhead::File> ahead = TheCache().readAhead.Take(path);
    // A reading without a document still counts as an answer: the missing or damaged file is not
    // read a second time here.
    std::optional<nlohmann::json> file = ahead ? Logged(std::move(*ahead)) : ReadJson(path);
    if (!file) {
        return nullptr;
    }
    // find gives end() for JSON that is not an object, so an array or a number ends in the same
    // error as a missing member.
    const auto entry = file->find("object");
    if (entry == file->end()) {
        Log::Error("Resource " + path + " is not a template (no \"object\")");
        return nullptr;
    }
    World& world = Engine::Current().world();
    // Moved into its list: a list made from braces would copy the whole entry.
    nlohmann::json entries = nlohmann::json::array();
    entries.push_back(std::move(*entry));
    const std::vector<GameObject*> roots = SceneSerializer::Build(world, entries, path);
    // Nothing built points into the document.
    Discard(std::move(entries));
    if (roots.empty()) {
        return nullptr;
    }
    world.KeepAsAsset(*roots.front(), path);
    return roots.front();
}

std::vector<GameObject*> Resources::LoadAll(const std::string& folder) {
    std::vector<GameObject*> templates;
    for (const std::string& path : TemplatePaths(folder)) {
        // Paths that fail to load are left out, so the result can be shorter than
        // TemplatePaths(folder).
        if (GameObject* loaded = Load(path)) {
            templates.push_back(loaded);
        }
    }
    return templates;
}

std::vector<std::string> Resources::TemplatePaths(const std::string& folder) {
    std::vector<std::string> paths;
    const std::filesystem::path root = Paths::resourcesPath();
    std::error_code error;
    // With an error_code, a missing folder gives an empty list, and a failure while advancing ends
    // the walk with the paths found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            // Made relative to the resources root, not to `folder`, so the result can go straight
            // to Load: <root>/Pools/Obj/Coin.json becomes "Pools/Obj/Coin".
            std::filesystem::path relative = it->path().lexically_relative(root);
            relative.replace_extension();
            paths.push_back(relative.generic_string());
        }
    }
    // Directory iteration has no specified order; sorting gives LoadAll a repeatable one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The first extension that exists wins: with both Intro.txt and Intro.json present, "Intro"
    // gives the .txt file.
    for (const char* extension : {".txt", ".json", ".csv", ".bytes", ".yaml"}) {
        const std::filesystem::path file = Paths::resourcesPath() / (path + extension);
        if (Files::Exists(file)) {
            return Files::ReadAllText(file);
        }
    }
    return std::nullopt;
}

ScriptableObject* Resources::LoadSettings(const std::string& path) {
    Cache& cache = TheCache();
    if (const auto found = cache.settings.find(path); found != cache.settings.end()) {
        return found->second.get();
    }
    std::optional<nlohmann::json> file = ReadJson(path);
    if (!file) {
        return nullptr;
    }
    // The shape is checked first because value() below throws for JSON that is not an object and
    // for a "type" that is not text.
    const auto typeMember = file->is_object() ? file->find("type") : file->end();
    if (!file->is_object() || (typeMember != file->end() && !typeMember->is_string())) {
        Log::Error("Resource " + path + " is no settings asset (an object with a text \"type\")");
        return nullptr;
    }
    const std::string type = file->value("type", std::string());
    std::unique_ptr<Object> made = TypeRegistry::Create(type);
    // An object of a type that is not a ScriptableObject fails the cast and is freed with `made`.
    auto* settings = dynamic_cast<ScriptableObject*>(made.get());
    if (settings == nullptr) {
        Log::Error("Resource " + path + " names no known settings type (\"" + type + "\")");
        return nullptr;
    }
    made.release();
    // The name is the last part of the path: "Configs/Shop" gives "Shop".
    settings->set_name(std::filesystem::path(path).filename().string());
    const auto fieldsMember = file->find("fields");
    static const nlohmann::json kNoFields = nlohmann::json::object();
    const NoReferences references;
    // A "fields" that is missing or not an object is read as an empty object, so Serialize runs in
    // either case. The visitor is given parts of `file`, which lives until the function returns.
    FieldVisitor visitor = FieldVisitor::Reading(
        fieldsMember != file->end() && fieldsMember->is_object() ? *fieldsMember : kNoFields, references,
        path);
    settings->Serialize(visitor);
    // The cache owns the object from here on, and later loads of the path return this same
    // pointer.
    cache.settings[path].reset(settings);
    return settings;
}

void Resources::UnloadAsset(Object* asset) {
    if (asset == nullptr) {
        return;
    }
    if (dynamic_cast<GameObject*>(asset) != nullptr || dynamic_cast<Component*>(asset) != nullptr) {
        Log::Error("Resources.UnloadAsset: \"" + asset->name() +
                   "\" is a template or one of its components; only single assets are unloaded");
        return;
    }
    // Matched by address, so an object that did not come from this cache leaves it unchanged.
    std::erase_if(TheCache().settings, [asset](const auto& entry) { return entry.second.get() == asset; });
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    // Only entries whose object is already gone are dropped; a living template stays even if
    // nothing uses it, and settings are not looked at.
    std::erase_if(TheCache().templates, [](const auto& entry) { return !entry.second; });
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete();
    return operation;
}

void Resources::PrepareTemplates(std::span<const std::string> paths) {
    Cache& cache = TheCache();
    ResourceReadAhead::Request request;
    for (const std::string& path : paths) {
        const auto loaded = cache.templates.find(path);
        // A destroyed template is asked for again, just as Load would rebuild it.
        if (loaded == cache.templates.end() || !loaded->second) {
            request.emplace_back(path, FileOf(path));
        }
    }
    cache.readAhead.Start(request);
}

bool Resources::IsTemplateReady(const std::string& path) {
    // A loaded template has no reading left, because its load took it, and IsDone answers true for
    // a path without one.
    return TheCache().readAhead.IsDone(path);
}

void Resources::UnloadAll() {
    TheCache().readAhead.Stop();
    // No freeing outlives the engine: a batch left running would tie the process's exit to its thread.
    DocumentBin& bin = TheCache().bin;
    // Assigning an empty future waits for the batch being freed, because its future came from
    // std::async.
    bin.freeing = {};
    bin.documents.clear();
    TheCache().templates.clear();
    TheCache().settings.clear();
}

}  // namespace platform

#include "platform/core/objects/TypeRegistry.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"

namespace platform {

namespace {

// Hashes texts and their views alike, so that the file's type names are looked up without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A registered type, and whether the objects it makes are components: told by the first one made (every
// one is of the registered type, so the answer never changes), and a cast saved on each one after.
struct Entry {
    TypeInfo info;
    std::optional<bool> component;
};

struct Registry {
    // Searched by the views of a file's texts: one hash and one comparison per type name.
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type,
                            std::function<std::unique_ptr<Object>()> create) {
    Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    if (found != registry.byName.end()) {
        if (found->second.info.type != type) {
            Log::Error("Type name registered twice for different types: " + name);
        }
        return found->second.info;
    }
    // The map's entries stay where they are as it grows, so the entry by type may point at them.
    TypeInfo& info = registry.byName[name].info;
    info.name = name;
    info.type = type;
    info.create = std::move(create);
    registry.byType[type] = &info;
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : &found->second.info;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    const Registry& registry = TheRegistry();
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(const Object& object) {
    const TypeInfo* info = Find(typeid(object));
    return info ? info->name : std::string();
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    if (found == registry.byName.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.component == std::optional(false)) {
        return nullptr;
    }
    std::unique_ptr<Object> made = entry.info.create();
    if (!entry.component && made != nullptr) {
        entry.component = dynamic_cast<Component*>(made.get()) != nullptr;
    }
    if (!entry.component.value_or(false)) {
        return nullptr;
    }
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    return info ? info->create() : nullptr;
}

bool TypeRegistry::Invoke(Object& target, std::string_view method, const nlohmann::json& argument) {
    if (auto* object = dynamic_cast<GameObject*>(&target); object && method == "SetActive") {
        object->SetActive(argument.is_boolean() && argument.get<bool>());
        return true;
    }
    const TypeInfo* info = Find(typeid(target));
    if (info == nullptr) {
        return false;
    }
    const auto found = info->methods.find(std::string(method));
    if (found == info->methods.end()) {
        return false;
    }
    found->second(target, argument);
    return true;
}

}  // namespace platform
